/*
 * Checks how the screen fits its area into windows of different shapes, and how the camera
 * converts between world, viewport and screen. The expected values follow from an area 1080 units
 * wide and, in the cases here, 1920 to 2520 high.
 */
#include "platform/render/RenderFixture.h"

namespace Platform {
namespace {

using ScreenTest = RenderFixture;

TEST_F(ScreenTest, KeepsAPortraitAreaInAnyWindow) {
    const struct {
        glm::ivec2 window;
        Rect viewport;
        float height;
    } cases[] = {
        {{1080, 1920}, {{0, 0}, {1080, 1920}}, 1920},
        {{540, 1170}, {{0, 0}, {540, 1170}}, 2340},
        {{1740, 960}, {{600, 0}, {1140, 960}}, 1920},
        {{540, 1460}, {{0, 100}, {540, 1360}}, 2520},
    };
    // A 1740 by 960 window needs 540 pixels of width for 1920 units, leaving 600 on either side.
    // At 540 by 1460 the height stops at 2520 units, or 1260 pixels, leaving 100 above and below.
    for (const auto& [window, viewport, height] : cases) {
        SCOPED_TRACE(testing::Message() << window.x << "x" << window.y);
        Screen::Resize(window.x, window.y);
        EXPECT_EQ(Screen::Viewport(), viewport);
        EXPECT_EQ(Screen::Height(), height);
        EXPECT_THAT(Screen::FromWindow(viewport.min), IsNear(Vec2(0, height))); // the bars are of equal size
    }
    Screen::Resize(0, 0);
    EXPECT_GT(Screen::Scale(), 0);
}

TEST_F(ScreenTest, CameraConvertsBothWaysThroughEitherLens) {
    camera.Host().SetPosition({3, 4, -10});
    camera.orthographicSize = 16;
    camera.shakeOffset = {5, 5};
    EXPECT_THAT(camera.WorldToScreen({3, 20, 0}), IsNear(Vec2(540, 1920)));
    // Half the width is 16 * 1080 / 1920 = 9, hence 3 - 9 and 4 - 16; the shake does not count.
    EXPECT_THAT(camera.VisibleBounds().min, IsNear(Vec2(-6, -12)));

    camera.orthographic = false;
    camera.fieldOfView = 90;
    // At distance 10, a 90 degree lens sees 10 units up, so y = 4 + 10 is the top edge.
    EXPECT_THAT(camera.WorldToViewport({3, 14, 0}), IsNear(Vec2(0.5f, 1)));
    camera.eulerAngles.x = -30;
    const Vec3 onScreen = camera.WorldToScreen({1, 9, 0});
    EXPECT_THAT(camera.ScreenToWorld(onScreen), IsNear(Vec2(1, 9)));
    EXPECT_THAT(camera.ScreenToGround(ToVec2(onScreen)), IsNear(Vec2(1, 9)));

    camera.shakeOffset = {};
    Square({2, 14}, Colors::Red);
    RunFrames();
    ASSERT_EQ(Quads().size(), 1u);
    EXPECT_THAT(Quads()[0].corners[3], IsNear(camera.WorldToScreen({4, 16, 0})));
}

} // namespace
} // namespace Platform
