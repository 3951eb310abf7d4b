#pragma once

#include <cfloat>

#include "core/Singleton.h"
#include "platform/Forward.h"

namespace Game {

// The loaded map: where things may appear, where the camera may go, its trigger volumes, and which of its two terrains
// this device is shown. Limits are (min, max), and include their edges.
class MapManager : public Singleton<MapManager> {
public:
    Ref<TileMap> TilemapDesert; // hidden when the boss arrives
    Ref<Collider> TilemapColliderDesert;
    Ref<SceneObject> TriggersParent;
    Vec2 LimitSpawningX{-FLT_MAX, FLT_MAX}, LimitSpawningY{-FLT_MAX, FLT_MAX};
    Vec2 CameraLimitSpawningX{-FLT_MAX, FLT_MAX}, CameraLimitSpawningY{-FLT_MAX, FLT_MAX};
    Ref<SceneObject> LowEndTerrain, HighEndTerrain;

    bool IsInLimit(Vec3 position) const;
    bool IsCameraInLimit(Vec3 position) const;
    Vec3 ClampCameraPosition(Vec3 position) const;

    // Shows the terrain that suits the quality level.
    void OnDeviceManagerReady();

    void Awake() override;
};

} // namespace Game
