#pragma once

#include <cfloat>

#include "core/Singleton.h"

namespace Platform {
class TileMap;
}

namespace Game {

// The loaded map: where things may appear, where the camera may go, and its trigger volumes. Limits are (min, max).
class MapManager : public Singleton<MapManager> {
public:
    Ref<TileMap> TilemapDesert; // hidden when the boss arrives
    Ref<SceneObject> TriggersParent;
    Vec2 LimitSpawningX{-FLT_MAX, FLT_MAX}, LimitSpawningY{-FLT_MAX, FLT_MAX};
    Vec2 CameraLimitSpawningX{-FLT_MAX, FLT_MAX}, CameraLimitSpawningY{-FLT_MAX, FLT_MAX};

    bool IsInLimit(Vec3 position) const;
    bool IsCameraInLimit(Vec3 position) const;
    Vec3 ClampCameraPosition(Vec3 position) const;
};

} // namespace Game
