#pragma once

#include "platform/base/Math.h"
#include "platform/storage/JsonFields.h"

namespace Game {

struct GameRenderSettingsData;

// How a stage is looked at. Angles are degrees.
struct GameRenderSettings {
    float fov = 60;
    Platform::Vec3 cameraPosition{};
    Platform::Vec3 cameraRotation{};
    Platform::Vec3 cameraOffset{};      // also from whoever the camera follows
    Platform::Vec3 spriteEulerAngles{}; // the tilt of upright sprites
    bool Volume3D = false;              // post-processing
    float ShadowIntensity = 0;

    void Initialize(const GameRenderSettingsData& data);

    JSON_FIELDS(fov, cameraPosition, cameraRotation, cameraOffset, spriteEulerAngles, Volume3D, ShadowIntensity)
};

} // namespace Game
