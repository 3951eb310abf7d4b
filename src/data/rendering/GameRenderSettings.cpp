/*
 * Spreads the single numbers of a render settings row over the vectors that the camera and the
 * sprites take, and sets the axes without a column to 0.
 */
#include "data/rendering/GameRenderSettings.h"

#include "data/GameDatabase.h"
#include "platform/base/Console.h"

namespace Game {

void GameRenderSettings::Initialize(const GameRenderSettingsData& data) {
    fov = data.FOV;
    cameraPosition = {0, 0, data.CameraZ};
    cameraRotation = {data.CameraRotX, 0, 0};
    cameraOffset = {0, data.CameraOffsetY, 0};
    spriteEulerAngles = {data.SpriteAngle, 0, 0};
    Volume3D = data.Volume3D;
    ShadowIntensity = data.Shadow;
    Platform::Console::Log("GameRenderSettings initialized from JSON.");
}

} // namespace Game
