/*
 * Carries one set of render settings to the main camera, its follower and the vignette, and
 * announces the sprite tilt through AngleRotationChanged. InitializeRenderingManager does this
 * twice, first with the settings it already holds and then with those of the run. Shadow strength
 * takes the other direction: each AutoRenderParam fetches it from the manager at every update.
 */
#include "data/rendering/RenderingManager.h"

#include "combat/camera/TargetFollow.h"
#include "data/GameDataManager.h"
#include "flow/GameModeHolder.h"
#include "platform/base/Text.h"
#include "platform/render/Camera.h"
#include "platform/render/Light2D.h"
#include "platform/render/Vignette.h"

namespace Game {

void RenderingManager::InitializeRenderingManager() {
    Console::Log("RenderingManager Initialized");
    ApplyRenderSettings();
    gameRenderSettings = GameDataManager::Instance()->GameDataInstance().GameRenderSettings;
    ApplyRenderSettings();
}

void RenderingManager::ApplyRenderSettings() {
    const GameRenderSettings& settings = gameRenderSettings;
    mainCamera = Camera::Main();
    mainCamera->fieldOfView = settings.fov;
    mainCamera->eulerAngles = settings.cameraRotation;
    // The follower gets the offset alone, but the camera's own position needs it added: a position
    // of (0, 0, -10) with an offset of (0, 2, 0) gives (0, 2, -10).
    mainCamera->Host().SetPosition(settings.cameraPosition + settings.cameraOffset);
    if (auto* follower = mainCamera->Host().Get<TargetFollow>())
        follower->SetOffset(settings.cameraOffset);
    if (auto* vignette = Host().GetInChildren<Vignette>())
        vignette->SetEnabled(settings.Volume3D);

    // Stored before the event, so that a listener that reads the field finds the value it is being
    // told.
    angleRotation25D = settings.spriteEulerAngles;
    AngleRotationChanged.Invoke(angleRotation25D);
}

GameRenderSettings RenderingManager::ParseCsvToGameRenderSettings(std::string_view csvData) {
    // The enumerators count on from 2, so Volume3D is cell 8 and a line needs at least nine cells.
    // Cells 0 and 1 are not read.
    enum Column { Fov = 2, CameraZ, CameraRotX, CameraOffsetY, SpriteAngle, Shadow, Volume3D };
    const std::vector<std::string> cells = Split(Split(csvData, '\n').at(GameModeHolder::LevelChoice + 1), ',');
    const auto number = [&cells](Column column) { return ConvertText<float>(cells.at(column)); };

    angleRotation25D = {number(SpriteAngle), 0, 0};
    return {
        .fov = number(Fov),
        .cameraPosition = {0, 0, number(CameraZ)},
        .cameraRotation = {number(CameraRotX), 0, 0},
        .cameraOffset = {0, number(CameraOffsetY), 0},
        .Volume3D = Trim(cells.at(Volume3D)) == "1",
        .ShadowIntensity = number(Shadow),
    };
}

void AutoRenderParam::Start() {
    _lightLocal = Host().Get<Light2D>();
}

void AutoRenderParam::Update() {
    // Without a light or a manager nothing is written, and a light keeps the strength it had.
    if (const RenderingManager* manager = _lightLocal ? RenderingManager::Instance().Get() : nullptr)
        _lightLocal->shadowStrength = manager->GetShadowStrength();
}

} // namespace Game
