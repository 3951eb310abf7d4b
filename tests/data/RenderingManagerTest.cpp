/*
 * Checks how a stage's render settings are read and handed out. One test fills the settings from a
 * row and applies them, then looks at the camera, the follower, the vignette, the light and the
 * event that carries the sprite angle. The other parses the camera tab's CSV text and checks the
 * fields it gives.
 */
#include "data/rendering/RenderingManager.h"

#include "combat/camera/TargetFollow.h"
#include "data/GameDatabase.h"
#include "flow/GameModeHolder.h"
#include "platform/render/Camera.h"
#include "platform/render/Light2D.h"
#include "platform/render/Vignette.h"
#include "support/EngineTest.h"

namespace Game {
namespace {

using RenderingManagerTest = EngineTest;

TEST_F(RenderingManagerTest, AStageRowReachesCameraVignetteLightsAndSprites) {
    auto& camera = CreateObject("Camera").Add<Camera>();
    auto& follower = camera.Host().Add<TargetFollow>();
    auto& light = CreateObject("Sun").Add<Light2D>();
    light.Host().Add<AutoRenderParam>();
    auto& manager = CreateObject("Rendering").Add<RenderingManager>();
    auto& vignette = manager.Host().CreateChild("Volume").Add<Vignette>();
    Vec3 tilt{};
    RenderingManager::AngleRotationChanged.Subscribe(camera, [&tilt](Vec3 angles) { tilt = angles; });

    manager.gameRenderSettings.Initialize(
        {.FOV = 40, .CameraZ = -10, .CameraOffsetY = 2, .SpriteAngle = -30, .Shadow = 0.4f});
    manager.ApplyRenderSettings();

    EXPECT_EQ(camera.fieldOfView, 40);
    EXPECT_EQ(camera.Host().Position(), Vec3(0, 2, -10));
    // The offset of 2 shows up twice: in the camera's own position and in the follower's offset,
    // which leaves out the depth of -10.
    EXPECT_EQ(follower.offset, Vec3(0, 2, 0));
    EXPECT_FALSE(vignette.IsEnabled());
    EXPECT_EQ(tilt, Vec3(-30, 0, 0));
    // The light is checked after a frame has run, unlike the values above, which hold as soon as
    // the call returns.
    RunFrames();
    EXPECT_EQ(light.shadowStrength, 0.4f);
}

TEST_F(RenderingManagerTest, TheCameraTabGivesTheChosenStagesLine) {
    auto& manager = CreateObject("Rendering").Add<RenderingManager>();
    // With 1 chosen the Town line is read. Its last cell has blanks and a carriage return around
    // the 1 and must still count as true.
    GameModeHolder::LevelChoice = 1;
    const GameRenderSettings settings = manager.ParseCsvToGameRenderSettings(
        "Stage,Terrain,FOV,CameraZ,CameraRotX,CameraOffsetY,SpriteAngle,Shadow,Volume3D\n"
        "0,Sand,60,-10,0,0,0,0,0\n"
        "1,Town,45.5,-12,-20,1.5,-25,0.4, 1 \r\n");

    EXPECT_EQ(settings.fov, 45.5f);
    EXPECT_EQ(settings.cameraPosition, Vec3(0, 0, -12));
    EXPECT_EQ(settings.cameraRotation, Vec3(-20, 0, 0));
    EXPECT_EQ(settings.cameraOffset, Vec3(0, 1.5f, 0));
    EXPECT_EQ(settings.ShadowIntensity, 0.4f);
    EXPECT_TRUE(settings.Volume3D);
    EXPECT_EQ(settings.spriteEulerAngles, Vec3()) << "the tilt goes to the manager alone";
    EXPECT_EQ(manager.angleRotation25D, Vec3(-25, 0, 0));
}

} // namespace
} // namespace Game
