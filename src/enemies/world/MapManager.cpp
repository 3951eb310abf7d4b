/*
 * Answers position queries against the map's limits and picks the terrain by device quality. The
 * limit checks look at x and y only, and clamping hands z through unchanged.
 */
#include "enemies/world/MapManager.h"

#include "core/OrrowinLogger.h"
#include "data/device/DeviceManager.h"
#include "platform/hosted/Device.h"

namespace Game {
namespace {

constexpr int UnknownQuality = -1, HighQuality = 2;

bool IsWithin(float value, Vec2 range) {
    return range.x <= value && value <= range.y;
}

float ClampTo(float value, Vec2 range) {
    // Unlike std::clamp, this stays defined when a range has its minimum above its maximum.
    return value < range.x ? range.x : std::min(value, range.y);
}

} // namespace

void MapManager::Awake() {
    DeviceManager::OnDeviceManagerReady.Subscribe(this, &MapManager::OnDeviceManagerReady);
    // Called directly as well, because the quality level may be known before this object
    // subscribes; if it is still unknown, the call changes nothing and the event does the work.
    OnDeviceManagerReady();
}

void MapManager::OnDeviceManagerReady() {
    const int quality = Device::Get().qualityLevel;
    if (quality == UnknownQuality)
        return;
    if (!LowEndTerrain || !HighEndTerrain) {
        OrrowinLogger::Log("[QualityLevelManager] OnDeviceManagerReady HighEndTerrain or LowEndTerrain is null .");
        return;
    }
    // Only level 2 gets the high-end terrain; every other known level gets the low-end one.
    LowEndTerrain->SetActive(quality != HighQuality);
    HighEndTerrain->SetActive(quality == HighQuality);
}

bool MapManager::IsInLimit(Vec3 position) const {
    return IsWithin(position.x, LimitSpawningX) && IsWithin(position.y, LimitSpawningY);
}

bool MapManager::IsCameraInLimit(Vec3 position) const {
    return IsWithin(position.x, CameraLimitSpawningX) && IsWithin(position.y, CameraLimitSpawningY);
}

Vec3 MapManager::ClampCameraPosition(Vec3 position) const {
    return {ClampTo(position.x, CameraLimitSpawningX), ClampTo(position.y, CameraLimitSpawningY), position.z};
}

} // namespace Game
