/*
 * Checks that a wide window gets textured bars beside the portrait game for a single extra draw
 * call.
 */
#include "app/ui/SideBars.h"

#include "platform/render/RenderFixture.h"

namespace Game {
namespace {

using SideBarsTest = RenderFixture;

TEST_F(SideBarsTest, ALandscapeWindowFramesTheGameInWoodForOneDrawCall) {
    Square({0, 0}, Colors::White);
    Services::Get<SideBars>();
    Shoot();
    const int portraitCalls = Renderer::Get().DrawCalls();

    Screen::Resize(1280, 800);
    Shoot();
    EXPECT_EQ(Renderer::Get().DrawCalls(), portraitCalls + 1);
    EXPECT_THAT(ColorAt({0, 0}), LooksLike(0xffffff));
    // One point lies left of the layout's x = 0, the other right of its 1080.
    for (const Vec2 bar : {Vec2(-200, 960), Vec2(1280, 300)}) {
        const int color = ColorOnScreen(bar);
        // Red is the top byte of 0xRRGGBB, blue the lowest.
        const int red = color >> 16, blue = color & 255;
        EXPECT_GT(red, 20) << std::hex << color; // not the bare bars' 0x0f0a0b
        EXPECT_GT(red, blue) << std::hex << color;
    }
}

} // namespace
} // namespace Game
