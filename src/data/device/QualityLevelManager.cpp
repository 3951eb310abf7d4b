/*
 * Fetches the list of high-end graphics processors from the realtime database, looks for this
 * device's processor in it and stores the outcome in Device::qualityLevel, then reports it to
 * analytics and the log. A missing, empty or unreadable list ends up as an empty one, which gives
 * low quality.
 */
#include "data/device/QualityLevelManager.h"

#include <algorithm>

#include "core/OrrowinLogger.h"
#include "data/backend/RealTimeDatabaseService.h"
#include "platform/hosted/Device.h"
#include "platform/storage/Json.h"
#include "services/analytics/AnalyticsService.h"

namespace Game {
namespace {

struct GPUList {
    std::vector<std::string> HighEndGPUs; // exactly as the platform reports them

    JSON_FIELDS(HighEndGPUs)
};

// Initialize passes empty text for a missing entry. That skips the parser, so a warning appears
// only for text that is there but malformed.
GPUList ReadList(const std::string& json) {
    try {
        return json.empty() ? GPUList() : FromJsonText<GPUList>(json);
    } catch (const JsonError& error) {
        OrrowinLogger::LogWarning(fmt::format("[QualityLevelManager] The GPU list cannot be read: {}", error.what()));
        return {};
    }
}

void LogDevice(const Device& device) {
    const std::string frame(48, '*');
    OrrowinLogger::Log(frame);
    OrrowinLogger::Log(fmt::format("Quality level: {}", device.qualityLevel));
    OrrowinLogger::Log(fmt::format("Processor frequency: {} MHz", device.ProcessorFrequency()));
    OrrowinLogger::Log(fmt::format("Device model: {}", device.Model()));
    OrrowinLogger::Log(fmt::format("Graphics processor: {}", device.graphicsDeviceName));
    OrrowinLogger::Log(fmt::format("Maximum texture width: {}", device.maxTextureSize));
    OrrowinLogger::Log(fmt::format("Maximum texture height: {}", device.maxTextureSize));
    OrrowinLogger::Log(frame);
}

} // namespace

Task<> QualityLevelManager::Initialize() {
    OrrowinLogger::Log("[QualityLevelManager] Load GPU List .");
    const std::optional<std::string> json =
        co_await Services::Get<RealTimeDatabaseService>().Get("/GameData/GameParams/GPUList");

    Device& device = Device::Get();
    // The names must be equal to the letter, case included; a listed name with an extra suffix
    // does not match.
    const bool isListed = std::ranges::count(ReadList(json.value_or("")).HighEndGPUs, device.graphicsDeviceName) > 0;
    device.qualityLevel = isListed ? HighQuality : LowQuality;
    Services::Get<AnalyticsService>().TrackGameEvent("QualityLevel", device.qualityLevel);
    LogDevice(device);
}

} // namespace Game
