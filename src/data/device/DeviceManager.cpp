/*
 * Looks up the device's unique id in the back end's registry and takes a found record as the mark
 * of a team device. The start-up path asks analytics for an instance id, has the quality level
 * chosen, reads the record, fills the debug options and then fires OnDeviceManagerReady. The write
 * path stores a record under the same registry path, where a later start-up finds it. Errors of
 * the registry read and write end in the log and do not reach the caller.
 */
#include "data/device/DeviceManager.h"

#include <fmt/chrono.h>

#include "core/OrrowinLogger.h"
#include "data/device/QualityLevelManager.h"
#include "platform/hosted/AppAnalyticsClient.h"
#include "platform/hosted/AttributionClient.h"
#include "platform/hosted/Backend.h"
#include "platform/hosted/Device.h"
#include "platform/storage/Folder.h"
#include "platform/storage/Json.h"
#include "services/debug/DebugOptions.h"

namespace Game {
namespace {

constexpr const char* NoInstanceId = "[GameDataLoader]  Failed to get Firebase Analytics instance ID.";

// The id becomes the last segment of the path, so one that IsSafeName rejects throws before a
// request is made. Both callers build the path inside their try block: the read then gives
// nothing, and the write does not happen.
std::string RegistryPathOf(const std::string& deviceId) {
    if (!IsSafeName(deviceId))
        throw std::invalid_argument(fmt::format("Refused the unsafe device id \"{}\"", deviceId));
    return "/GameData/GameParams/Sandbox/TeamDeviceList/" + deviceId;
}

void LogIds(const std::string& instanceId, const std::string& deviceId) {
    Console::Log("[GameDataLoader] Firebase Analytics instance ID: " + instanceId);
    if (!AttributionClient::Get().IsStarted())
        return OrrowinLogger::Log(" #dev Attribution is not initialized");
    OrrowinLogger::Log(" #dev Advertising ID: ");
    OrrowinLogger::Log(" #dev Device ID in use: " + deviceId);
}

} // namespace

Task<std::string> DeviceManager::StartLoadingDeviceIDsAsync() {
    const std::optional<std::string> instanceId = co_await GetFirebaseInstanceIdAsync();
    // An empty id counts as a failure, like a missing one. Returning here skips the quality level,
    // the debug options and the event, and CurrentDeviceType keeps its former value.
    if (!instanceId || instanceId->empty()) {
        Console::LogError(NoInstanceId);
        co_return "Error";
    }
    const std::string deviceId = Device::Get().UniqueId();
    LogIds(*instanceId, deviceId);
    // Awaited before the debug options are filled, because they show the Device::qualityLevel it
    // sets.
    co_await QualityLevelManager::Initialize();

    const std::optional<DeviceData> record = co_await ReadDeviceDataFromFirebase(deviceId);
    const std::string deviceName = record ? record->deviceName : "";
    // A failed read gives no record either, so a team device whose read fails runs as "Production"
    // this time.
    CurrentDeviceType = record ? record->deviceType : "Production";
    const std::string verdict = record ? fmt::format("a Dev Team Device found with firebase id ({})", deviceName)
                                       : "NOT a Dev Team Device found with firebase id";
    OrrowinLogger::Log(fmt::format(" #dev ---------------- Device ID: {} is {} --------------- ", deviceId, verdict));

    DebugOptions& options = Services::Get<DebugOptions>();
    // A record of type "internal" named "Bench" shows as "internal (Bench)"; without a record it
    // is "Production ()".
    options.DeviceMode.Set(fmt::format("{} ({})", CurrentDeviceType, deviceName));
    options.DeviceID.Set(deviceId);
    options.QualityLevel.Set(fmt::format("QualityLevel:{}", Device::Get().qualityLevel));

    OrrowinLogger::Log("[GameDataLoader]  Init() done ");
    // Fired last, so that listeners find the type, the quality level and the debug options already
    // set.
    OnDeviceManagerReady.Invoke();
    co_return CurrentDeviceType;
}

Task<std::optional<std::string>> DeviceManager::GetFirebaseInstanceIdAsync() {
    try {
        co_return co_await AppAnalyticsClient::Get().GetInstanceId();
    } catch (const std::exception& error) {
        Console::LogError(
            fmt::format("[GameDataLoader]  GetAnalyticsInstanceIdAsync encountered an error: {}", error.what()));
    }
    co_return std::nullopt;
}

// The id is taken by value so that the coroutine owns it while it waits for the back end.
Task<std::optional<DeviceData>> DeviceManager::ReadDeviceDataFromFirebase(std::string deviceId) {
    try {
        const std::optional<std::string> json = co_await Backend::Get().Read(RegistryPathOf(deviceId));
        if (json)
            co_return FromJsonText<DeviceData>(*json);
    } catch (const std::exception& error) {
        Console::LogError(
            fmt::format("[GameDataLoader] ReadDeviceDataFromFirebase encountered an error: {}", error.what()));
    }
    // Reached when nothing is stored and also after a caught error, so this line may follow an
    // error in the log.
    OrrowinLogger::Log(
        "[GameDataLoader] Device data not found in Firebase. That is ok, means it is a production device.");
    co_return std::nullopt;
}

Task<> DeviceManager::WriteDeviceDataAsync() {
    const std::optional<std::string> instanceId = co_await GetFirebaseInstanceIdAsync();
    // The registry path needs only the device id, so a missing instance id is logged and the write
    // goes on.
    if (!instanceId || instanceId->empty())
        OrrowinLogger::LogError(NoInstanceId);
    const std::string deviceId = Device::Get().UniqueId();
    LogIds(instanceId.value_or(""), deviceId);
    co_await WriteDeviceDataToFirebase(deviceId);
}

// The record's type is InternalDeviceType, which the next start-up reads back in place of
// "Production". CurrentDeviceType is not touched, so the running session keeps its type.
Task<> DeviceManager::WriteDeviceDataToFirebase(std::string deviceId) {
    const Device& device = Device::Get();
    const DeviceData record{
        .deviceId = deviceId,
        .deviceType = InternalDeviceType,
        .deviceName = device.Name(),
        .deviceModel = device.Model(),
        .gpuModel = device.graphicsDeviceName,
        .timestamp = fmt::format("{:%F %T}", fmt::localtime(std::chrono::system_clock::to_time_t(Clock::WallTime()))),
    };
    try {
        co_await Backend::Get().Write(RegistryPathOf(deviceId), ToJsonText(record));
        Console::Log("Device data written successfully to Sandbox.");
    } catch (const std::exception& error) {
        Console::LogError(fmt::format("Failed to write device data to Sandbox: {}", error.what()));
    }
}

} // namespace Game
