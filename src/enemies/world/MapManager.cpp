#include "enemies/world/MapManager.h"

namespace Game {
namespace {

Rect BoxOf(Vec2 rangeX, Vec2 rangeY) {
    return {{rangeX.x, rangeY.x}, {rangeX.y, rangeY.y}};
}

} // namespace

bool MapManager::IsInLimit(Vec3 position) const {
    return BoxOf(LimitSpawningX, LimitSpawningY).Contains(ToVec2(position));
}

bool MapManager::IsCameraInLimit(Vec3 position) const {
    return BoxOf(CameraLimitSpawningX, CameraLimitSpawningY).Contains(ToVec2(position));
}

Vec3 MapManager::ClampCameraPosition(Vec3 position) const {
    const Rect box = BoxOf(CameraLimitSpawningX, CameraLimitSpawningY);
    return ToVec3(glm::clamp(ToVec2(position), box.min, box.max), position.z);
}

} // namespace Game
