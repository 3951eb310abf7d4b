/*
 * Draws sprites, shapes and text through the interface's draw list, then checks either the
 * captured picture or the quads themselves. ShootInterface puts one drawing routine in place of
 * the last, renders a frame and leaves the result in picture for the colour checks. Coordinates
 * are interface units with y upwards, two to a pixel at the scale used here.
 */
#include "platform/render/Font.h"
#include "platform/render/RenderFixture.h"
#include "platform/render/Texture.h"

namespace Platform {
namespace {

class DrawListTest : public RenderFixture {
protected:
    void ShootInterface(std::function<void(DrawList&)> draw) {
        // Without this, the routines of earlier shots in the same test would draw again as well.
        Renderer::Get().OnDrawInterface.Clear();
        Renderer::Get().OnDrawInterface.Subscribe(&camera, std::move(draw));
        Shoot();
    }

    int CountPixels(Bitmap::Pixel pixel) const { return static_cast<int>(std::ranges::count(picture.pixels, pixel)); }
};

TEST_F(DrawListTest, BlendsFlashesAndClipsBetweenSideBars) {
    Screen::Resize(900, 960);
    ShootInterface([](DrawList& list) {
        const auto column = [](float x) { return Rect{{x, 0}, {x + 100, 100}}; };
        list.Fill(Screen::Bounds(), Color::Hex(0x800000));
        list.Draw(Sprite::White(), 0, column(0), {}, {.color = {0, 1, 0, 0.5f}});
        list.Draw(Sprite::White(), 0, column(100), {}, {.color = {0, 1, 0, 0.5f}, .additive = true});
        list.Draw(Sprite::Disc(), 0, column(200), {}, {.color = Colors::Green, .flash = {0, 0, 1, 0.75f}});
        list.PushClip({{0, 500}, {200, 700}});
        list.PushClip({{100, 0}, {1080, 600}});
        list.Fill(Screen::Bounds(), Colors::Blue);
        list.PopClip();
        list.PopClip();
    });
    // Half green over 0x800000 leaves half the red, 0x40, while the additive square keeps it
    // whole. A flash of 0.75 leaves a quarter of the green and adds three quarters of blue,
    // 0x0040bf.
    EXPECT_THAT(ColorOnScreen({50, 50}), LooksLike(0x408000));
    EXPECT_THAT(ColorOnScreen({150, 50}), LooksLike(0x808000));
    EXPECT_THAT(ColorOnScreen({250, 50}), LooksLike(0x0040bf));
    EXPECT_THAT(ColorOnScreen({204, 4}), LooksLike(0x800000)); // the flash keeps to the picture's shape
    EXPECT_THAT(ColorOnScreen({150, 550}), LooksLike(0x0000ff));
    // The nested clips overlap only in x 100 to 200 and y 500 to 600, which is 50 by 50 pixels.
    EXPECT_EQ(CountPixels({0, 0, 255, 255}), 50 * 50);
    EXPECT_THAT(ColorOnScreen({-10, 550}), testing::Not(LooksLike(0x800000)));
}

TEST_F(DrawListTest, ARadialFillCoversItsSweepOnce) {
    ShootInterface([](DrawList& list) {
        list.DrawRadial(Sprite::White(), 0, {{0, 0}, {400, 400}}, {}, {.color = {1, 1, 1, 0.2f}}, 90, -225);
    });
    // 225 of 360 degrees is 5/8 of the square. White at 0.2 over black gives 51; a pixel covered
    // twice would be brighter and drop out of the count.
    EXPECT_NEAR(CountPixels({51, 51, 51, 255}), 200 * 200 * 5 / 8, 100);
    EXPECT_THAT(ColorOnScreen({300, 300}), LooksLike(0x333333));
    EXPECT_THAT(ColorOnScreen({100, 300}), LooksLike(0));
}

TEST_F(DrawListTest, ANineSliceKeepsItsBorderUntilItMustShrink) {
    const SpriteData panel{.size = {60, 60}, .border = {10, 20, 30, 5}, .frames = {{.texels = {{0, 0}, {60, 60}}}}};
    DrawList list;
    list.DrawSliced(Sprite(panel), 0, {{0, 0}, {500, 300}});
    ASSERT_EQ(list.Quads().size(), 9u);
    // Borders run left, top, right, bottom, so the middle ends at 500 - 30 = 470 and 300 - 20 =
    // 280.
    EXPECT_THAT(list.Quads()[4].corners[0], IsNear(Vec2(10, 5)));
    EXPECT_THAT(list.Quads()[4].corners[3], IsNear(Vec2(470, 280)));

    list.Reset({1080, 1920}, 1);
    list.DrawSliced(Sprite(panel), 0, {{0, 0}, {20, 300}});
    ASSERT_EQ(list.Quads().size(), 6u);
    // Left and right ask for 40 units where there are 20, so both are halved, 10 to 5, and the
    // middle column vanishes. The height has room, so the bottom border stays 5.
    EXPECT_THAT(list.Quads()[0].corners[3], IsNear(Vec2(5, 5)));
}

TEST_F(DrawListTest, ATextureShowsWhatWasLastApplied) {
    Texture texture(10, 10);
    const auto draw = [&](DrawList& list) { list.Draw(texture.AsSprite(), 0, {{0, 0}, {1000, 1000}}); };
    texture.Fill(Colors::Blue);
    texture.Apply();
    texture.SetPixel(0, 0, Colors::Red);
    // Column 10 is past the edge and must not wrap round to texel (0, 1), which is looked at last.
    texture.SetPixel(10, 0, Colors::Red);
    ShootInterface(draw);
    EXPECT_THAT(ColorOnScreen({20, 20}), LooksLike(0x0000ff));
    texture.Apply();
    ShootInterface(draw);
    EXPECT_THAT(ColorOnScreen({20, 20}), LooksLike(0xff0000));
    EXPECT_THAT(ColorOnScreen({20, 170}), LooksLike(0x0000ff));
}

TEST_F(DrawListTest, TextIsOutlinedAndComesBackAfterTheGlyphPageOverflows) {
    const auto draw = [](DrawList& list) {
        Font::Get().Draw(list, "I", {540, 960},
                         {.size = 200, .outline = 20, .outlineColor = Colors::Red, .anchor = {0.5f, 0.5f}});
    };
    ShootInterface(draw);
    EXPECT_THAT(ColorOnScreen({540, 960}), LooksLike(0xffffff));
    EXPECT_THAT(ColorOnScreen({540, 960 + Font::Get().CapHeight(200) / 2 + 10}), LooksLike(0xff0000));
    const Bitmap before = picture;

    DrawList flood;
    for (float size = 200; size < 256; ++size)
        Font::Get().Draw(flood, "MW@%", {}, {.size = size});
    // 56 sizes of four glyphs would make 224 quads; fewer means the page ran full and glyphs were
    // left out.
    ASSERT_LT(flood.Quads().size(), 56u * 4);
    ShootInterface(draw);
    EXPECT_TRUE(picture.pixels == before.pixels);
    flood.Reset({1080, 1920}, 1);
    Font::Get().Draw(flood, "MW@%", {}, {.size = 255});
    EXPECT_EQ(flood.Quads().size(), 4u);
}

TEST_F(DrawListTest, MalformedTextIsReadWithoutLosingWhatFollows) {
    const std::pair<std::string_view, std::u32string> cases[] = {
        {"aé—😀", U"aé—😀"},
        {"\x80z", U"\uFFFDz"},
        {"\xE2z!", U"\uFFFDz!"},
        {"\xC0\xAF", U"\uFFFD\uFFFD"},
        {"z\xF0\x9F", U"z\uFFFD\uFFFD"},
    };
    // The pair is copied because PopCodePoint takes what it reads off the front of text.
    for (auto [text, expected] : cases) {
        std::u32string read;
        while (!text.empty())
            read += PopCodePoint(text);
        EXPECT_EQ(read, expected);
    }
}

TEST_F(DrawListTest, AScreenshotThatCannotBeWrittenIsReported) {
    RunFrames();
    EXPECT_FALSE(Renderer::Get().SaveScreenshot("/nowhere/shot.png"));
    EXPECT_EQ(console.Count("/nowhere/shot.png"), 1);
}

} // namespace
} // namespace Platform
