/*
 * Follows sprites from the atlas description to the screen: where a trimmed frame lands, how pages
 * share the texture, what stands in for a missing sprite and how clips choose a frame. The picture
 * tests compare whole captures or single colours, while the clip test only reads frame numbers as
 * time passes.
 */
#include "platform/render/Atlas.h"
#include "platform/render/PaintedPages.h"
#include "platform/render/RenderFixture.h"
#include "platform/storage/TemporaryFolder.h"

#include <fstream>

namespace Platform {
namespace {

using SpriteTest = RenderFixture;

// A clip gives its name, first frame, frame count, frames per second and whether it loops. Moving
// only the start of walk makes two sheets whose clips match by name.
SpriteData Sheet(int walkStart) {
    return {.size = {54, 54},
            .frames = std::vector<SpriteFrame>(12, {.texels = {{0, 0}, {54, 54}}}),
            .clips = {{"idle", 0, 2, 2, true}, {"walk", walkStart, 4, 10, true}, {"death", 10, 2, 10, false}}};
}

TEST_F(SpriteTest, ATrimmedFrameIsDrawnWhereItLayInItsCell) {
    const TemporaryFolder folder;
    // The stream is a temporary, so the file is closed before the atlas reads it.
    std::ofstream(folder.Root() + "/atlas.json") << R"({"pageSize": 1280, "pages": ["a.png"], "sprites": {"a/B": {
        "size": [100, 200], "scale": 0.5, "pivot": [0.5, 0.75], "border": [0, 0, 0, 0], "clips": {},
        "frames": [[0, 8, 8, 20, 30, 5, 10]]}}})";
    Atlas atlas(folder.Root());
    const Sprite sprite(atlas.Find("a/B"));
    // The file measures the pivot from the top, the sprite from the bottom: 1 - 0.75.
    EXPECT_THAT(sprite.Pivot(), IsNear(Vec2(0.5f, 0.25f)));

    DrawList list;
    list.Draw(sprite, 0, {{0, 0}, {100, 200}});
    const Quad& quad = list.Quads()[0];
    // At scale 0.5 a texel is 2 units. The frame starts 5 texels from the left and 10 from the
    // top, so it spans x 10 to 50 and y 120 to 180.
    EXPECT_THAT(quad.corners[0], IsNear(Vec2(10, 120)));
    EXPECT_THAT(quad.corners[3], IsNear(Vec2(50, 180)));
    EXPECT_THAT(Vec2(quad.texels[0], quad.texels[1]) / Quad::TexelSteps, IsNear(Vec2(8, 38)));
}

TEST_F(SpriteTest, PagesTakeTurnsInTheTextureAndComeBackUnchanged) {
    const Sprite logo("ui/Logo"), ground("world/DesertGround");
    ASSERT_NE(logo.Data().frames.front().page, ground.Data().frames.front().page);
    auto& shown = ObjectAt({0, 0}).Add<SpriteRenderer>();
    const auto pictureOf = [&](Sprite sprite) {
        shown.SetSprite(sprite);
        Shoot();
        return picture.pixels;
    };
    const auto logoAlone = pictureOf(logo), groundAlone = pictureOf(ground);
    EXPECT_FALSE(groundAlone == logoAlone);
    EXPECT_TRUE(pictureOf(logo) == logoAlone);

    // A second page at once makes the texture grow.
    Square({0, 15}, Colors::Red);
    pictureOf(ground);
    EXPECT_THAT(ColorAt({0, 15}), LooksLike(0xff0000));
    EXPECT_EQ(picture.At(270, 480), groundAlone[480 * 540 + 270]);
}

TEST_F(SpriteTest, ATurnedSpriteShowsAlthoughItsObjectIsOffScreen) {
    SpriteRenderer& pole = Square({0, 40}, Colors::Red);
    pole.size = {1, 1};
    pole.offset = {20, 0};
    pole.Host().SetLocalScale(-2);
    pole.Host().SetRotation(90);
    Shoot();
    // The offset of 20, scaled by -2 and turned by 90 degrees, becomes (0, -40) and brings the
    // square from y = 40 to the origin.
    EXPECT_THAT(ColorAt({0, 0}), LooksLike(0xff0000));
}

TEST_F(SpriteTest, WhatIsMissingIsReportedOnceAndStillShows) {
    ObjectAt({0, 0}).Add<SpriteRenderer>("enemies/Nobody");
    ObjectAt({3, 0}).Add<SpriteRenderer>("enemies/Nobody");
    Shoot();
    EXPECT_THAT(console.errors, testing::ElementsAre(testing::HasSubstr("enemies/Nobody")));
    EXPECT_THAT(ColorAt({0.25f, 0.25f}), LooksLike(0xff00ff));
    EXPECT_FALSE(Sprite::Exists("enemies/Nobody"));

    EXPECT_EQ(Atlas("/nowhere").PageCount(), PaintedPages::Count);
    EXPECT_EQ(console.Count("/nowhere/atlas.json"), 1);
}

TEST_F(SpriteTest, ClipsFollowTheWorldClockAndSurviveASwapOfSheets) {
    static const SpriteData first = Sheet(2), second = Sheet(6);
    SpriteRenderer& body = ObjectAt({0, 0}).Add<SpriteRenderer>(Sprite(first));
    EXPECT_TRUE(body.IsPlaying("idle"));
    EXPECT_FALSE(body.Play("dance"));

    body.Play("walk");
    RunSeconds(0.55f);
    body.Play("walk");
    // 0.55 s at 10 frames a second is step 5, which wraps to 1 in a clip of four: frame 2 + 1. A
    // second Play that restarted the clip would give 2.
    EXPECT_EQ(body.Frame(), 3);
    body.SetSprite(Sprite(second));
    EXPECT_EQ(body.Frame(), 7);

    Renderer::Get().SetWorldTimeScale(0);
    RunSeconds(0.2f);
    EXPECT_EQ(body.Frame(), 7);
    Renderer::Get().SetWorldTimeScale(1);
    body.SetSpeed(2);
    RunSeconds(0.1f);
    // Double speed adds 0.2 s, two frames on from 7.
    EXPECT_EQ(body.Frame(), 9);

    body.Play("death");
    RunSeconds(1);
    EXPECT_EQ(body.Frame(), 11);
    EXPECT_TRUE(body.IsClipFinished());
    body.Host().SetActive(false);
    body.Host().SetActive(true);
    // Reactivation starts the current clip over, so death is back at its first frame.
    EXPECT_EQ(body.Frame(), 10);
}

} // namespace
} // namespace Platform
