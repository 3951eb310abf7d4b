/*
 * Drives a CameraManager frame by frame in a bare scene with one camera and one player, and checks
 * where the camera goes and how wide it sees. The fixture wires the manager by hand to a Camera
 * and to a TargetFollow aimed at the player. Each test then moves the player or calls the manager,
 * runs frames or seconds, and reads the result.
 */
#include "combat/camera/CameraManager.h"

#include "combat/camera/TargetFollow.h"
#include "core/time/TimeService.h"
#include "support/OutsideWorldTest.h"

namespace Game {
namespace {

class CameraManagerTest : public OutsideWorldTest {
protected:
    CameraManagerTest() {
        Instantiate("Camera", nullptr, [this](SceneObject& object) {
            object.SetPosition({0, 0, -10});
            manager = object.Add<CameraManager>();
            manager->mainCamera = object.Add<Camera>();
            manager->playerFollow = object.Add<TargetFollow>();
            manager->playerFollow->_target = player;
        });
        time.FreePause(manager);
        RunFrames(2);
    }

    Vec3 Position() const { return manager->Host().Position(); }

    // Members are initialised in this order before the constructor's body runs, which already uses
    // time and player.
    TimeService& time = Services::Get<TimeService>();
    SceneObject& player = CreateObject("Player");
    Ref<CameraManager> manager;
};

TEST_F(CameraManagerTest, EasesAfterThePlayerWithoutOvershooting) {
    player.SetPosition({10, 0, 0});
    RunFrames(3);
    EXPECT_GT(Position().x, 0);
    EXPECT_LT(Position().x, 5);
    for (int frame = 0; frame < 60; ++frame, RunFrames())
        ASSERT_LE(Position().x, 10);
    EXPECT_LT(Distance(Position(), Vec3(10, 0, -10)), 0.01f);

    // After this call the next frame lands exactly on the player, with no easing.
    manager->OnTeleportEffectFinish();
    player.SetPosition({-4, 3, 0});
    RunFrames();
    EXPECT_EQ(Position(), Vec3(-4, 3, -10));
}

TEST_F(CameraManagerTest, StaysOnAChestUntilSentBack) {
    SceneObject& chest = CreateObject("Chest");
    chest.SetPosition({5, 5, 0});
    int arrivals = 0;
    time.RequestPause(&chest);
    manager->MoveTo(
        chest, 0.5f, [&] { ++arrivals; }, /*followAfter=*/false);
    RunSeconds(2);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(Position(), Vec3(5, 5, -10));

    manager->MoveToPlayer(0.5f);
    // Moved after the call, so the camera has to end where he is now, not where he was then. The
    // chest's pause still holds.
    player.SetPosition({-2, 0, 0});
    RunSeconds(2);
    EXPECT_LT(Distance(Position(), Vec3(-2, 0, -10)), 0.01f);
}

TEST_F(CameraManagerTest, AShakeLastsGameTimeAndRefusesASecond) {
    int first = 0, second = 0;
    manager->StartShaking(0.1f, 1, [&] { ++first; });
    manager->StartShaking(5, 0.1f, [&] { ++second; });
    EXPECT_EQ(console.Count("Camera is already shaking"), 1);

    time.RequestPause(&player);
    // Twice the shake's one second, yet none of it counts, since the pause stops game time.
    RunSeconds(2);
    EXPECT_EQ(manager->ShakeMagnitude, 0.1f);
    EXPECT_NE(ToVec2(Position()), Vec2(0));
    time.FreePause(&player);
    RunSeconds(1.1f);
    EXPECT_FALSE(manager->IsShaking);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

TEST_F(CameraManagerTest, AWarningsZoomStaysOutAndDoesNotAddUp) {
    const float start = manager->mainCamera->orthographicSize;
    manager->ZoomOut(7.5f, 4);
    RunSeconds(1);
    manager->ZoomOut(7.5f, 4);
    manager->ResetSmooth();
    // Two zooms adding up would end at start + 15.
    RunSeconds(5);
    EXPECT_FLOAT_EQ(manager->mainCamera->orthographicSize, start + 7.5f);
}

} // namespace
} // namespace Game
