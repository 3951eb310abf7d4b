#pragma once

#include "platform/storage/JsonFields.h"

namespace Game {

// The camera's tuning, from content/config/camera.json. Sizes are half the view's height in world units.
struct ScriptableCameraConfig {
    float StartZoomOutCameraSize = 0;
    float StartZoomOutDuration = 0;
    float BossZoomOutValue = 0;
    float BossZoomOutDuration = 0;
    float TeleportCameraDamping = 0;
    float TeleportCamShakeStrength = 0;

    JSON_FIELDS(StartZoomOutCameraSize, StartZoomOutDuration, BossZoomOutValue, BossZoomOutDuration,
                TeleportCameraDamping, TeleportCamShakeStrength)
};

} // namespace Game
