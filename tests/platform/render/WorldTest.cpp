/*
 * Puts sprites, lights, particles, trails and ground into a scene and checks the picture or the
 * quads of the frame. Most checks place things so that a wrong order, a gap or a leftover shows as
 * a plain colour or count. World time can be stopped through the renderer, which the particle test
 * uses to tell pausing from ageing.
 */
#include "platform/render/Gizmos.h"
#include "platform/render/Light2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderFixture.h"
#include "platform/render/TileMap.h"
#include "platform/render/TrailRenderer.h"
#include "platform/render/Vignette.h"
#include "platform/render/WorldText.h"

namespace Platform {
namespace {

using WorldTest = RenderFixture;

TEST_F(WorldTest, SortsByLayerThenOrderThenFeet) {
    SpriteRenderer& red = Square({0, -0.5f}, Colors::Red);
    SpriteRenderer& green = Square({0, 0.5f}, Colors::Green);
    // Its order of 100 does not help: the layer is compared first, so it shows only once the other
    // two are gone.
    Square({0, -1}, Colors::Blue, SortingLayer::Pickups).order = 100;
    const auto front = [&] {
        Shoot();
        return ColorAt({0, 0});
    };
    EXPECT_THAT(front(), LooksLike(0xff0000));
    // Moves green's sorting height from 0.5 to -1, below red's -0.5, and the lower one is in
    // front.
    green.sortOffset = -1.5f;
    EXPECT_THAT(front(), LooksLike(0x00ff00));
    red.order = 1;
    EXPECT_THAT(front(), LooksLike(0xff0000));
    Destroy(red.Host());
    green.SetEnabled(false);
    EXPECT_THAT(front(), LooksLike(0x0000ff));
}

TEST_F(WorldTest, ACrowdIsOneDrawCallAndWhatIsOffScreenIsLeftOut) {
    ObjectAt({0, 0}).Add<TileMap>("world/DesertGround");
    for (int i = 0; i < 600; ++i) {
        SceneObject& object = ObjectAt(DirectionOf(static_cast<float>(i)) * 8.0f);
        // Every third sprite is additive, so a change of blending must not split the draw call.
        object.Add<SpriteRenderer>(i % 2 ? "enemies/Boss_Bull" : "pickups/Coin").additive = i % 3 == 0;
        object.Add<WorldText>("12");
        object.Add<ParticleSystem>().Emit(2);
    }
    // Squares are 4 wide, so this one begins at x = 10.1 and the next at 9.9, on either side of
    // the view's edge.
    const SpriteRenderer& outside = Square({12.1f, 0}, Colors::Red);
    const SpriteRenderer& peeking = Square({11.9f, 0}, Colors::Red);
    RunFrames();
    EXPECT_GT(Quads().size(), 600u * 7);
    EXPECT_EQ(Renderer::Get().DrawCalls(), 1);
    EXPECT_FALSE(outside.IsVisible());
    EXPECT_TRUE(peeking.IsVisible());
}

// The debug overlays ring a thousand enemies at once, so a ring is one quad: it shows on its rim, and not inside.
TEST_F(WorldTest, ADebugRingIsOneQuadThatShowsItsRim) {
    camera.background = Colors::Black;
    Gizmos::Circle({0, 0}, 3, Colors::Green, 10);
    Shoot();
    EXPECT_EQ(Quads().size(), 1u);
    for (const Vec2 rim : {Vec2(2.7f, 0), Vec2(0, -2.7f), Vec2(1.9f, 1.9f)})
        EXPECT_THAT(ColorAt(rim), LooksLike(0x00ff00)) << rim.x << ", " << rim.y;
    // The last point is within the quad's corner but 3.25 from the centre, so it shows that the
    // ring is round.
    for (const Vec2 off : {Vec2(0, 0), Vec2(1.5f, 0), Vec2(0, 2.2f), Vec2(3.3f, 0), Vec2(2.3f, -2.3f)})
        EXPECT_THAT(ColorAt(off), LooksLike(0x000000)) << off.x << ", " << off.y;
}

TEST_F(WorldTest, TheGroundHasNoSeamsFarFromTheOrigin) {
    camera.background = Colors::Magenta;
    camera.Host().SetPosition({-1234.567f, 2345.678f, -10});
    ObjectAt({0, 0}).Add<TileMap>("world/DesertGround");
    for (const float size : {17.7f, 25.3f}) {
        camera.orthographicSize = size;
        Shoot();
        // Magenta has more blue than green and the ground does not, so such a pixel is background
        // seen through a gap.
        EXPECT_TRUE(std::ranges::none_of(picture.pixels, [](Bitmap::Pixel pixel) { return pixel[2] > pixel[1]; }));
    }
}

TEST_F(WorldTest, AmbientLightDimsActorsUnlessALampIsNear) {
    Square({-5, 0}, Colors::White);
    Square({5, 0}, Colors::White);
    Square({0, 8}, Colors::White, SortingLayer::Effects);
    Light2D& ambient = ObjectAt({0, 0}).Add<Light2D>(Color::Hex(0x404080));
    ambient.global = true;
    ObjectAt({5, 0}).Add<Light2D>(Colors::Red);
    Shoot();
    EXPECT_THAT(ColorAt({-5, 0}), LooksLike(0x404080));
    // The lamp's red is added to the ambient light and capped at 0xff; green and blue stay
    // ambient.
    EXPECT_THAT(ColorAt({5, 0}), LooksLike(0xff4080));
    EXPECT_THAT(ColorAt({0, 8}), LooksLike(0xffffff));

    Destroy(ambient);
    Shoot();
    // Without a global light actors show at full brightness, even though the red lamp is still
    // there.
    EXPECT_THAT(ColorAt({-5, 0}), LooksLike(0xffffff));
}

TEST_F(WorldTest, TheVignetteShadesEveryCornerAndSparesTheMiddle) {
    camera.background = Colors::White;
    camera.Host().Add<Vignette>().intensity = 1;
    Shoot();
    EXPECT_THAT(ColorOnScreen({540, 960}), LooksLike(0xffffff));
    for (const Vec2 corner : {Vec2(2, 2), Vec2(1078, 2), Vec2(2, 1918), Vec2(1078, 1918)})
        EXPECT_THAT(ColorOnScreen(corner), LooksLike(0));
}

TEST_F(WorldTest, OneParticleSystemServesBurstsInSeveralPlaces) {
    auto& system = ObjectAt({-5, 0}).Add<ParticleSystem>(ParticleSettings{.burst = 3, .maxParticles = 7});
    system.Play();
    system.Host().SetPosition({5, 0, 0});
    system.Play();
    RunFrames();
    // The first burst stays where it was emitted, left of the middle of the screen, after the
    // system has moved.
    EXPECT_EQ(std::ranges::count_if(Quads(), [](const Quad& quad) { return quad.corners[0].x < 540; }), 3);
    system.Play();
    // Two bursts made 6; the third would make 9 and is cut to the limit.
    EXPECT_EQ(system.ParticleCount(), 7);

    Renderer::Get().SetWorldTimeScale(0);
    RunSeconds(2);
    EXPECT_EQ(system.ParticleCount(), 7);
    Renderer::Get().SetWorldTimeScale(1);
    RunSeconds(1.1f);
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(WorldTest, StoppedParticlesLiveOnAndChildrenStopToo) {
    const ParticleSettings steady{.rate = 20, .duration = 0.3f, .loop = true, .lifetime = {2, 2}};
    auto& parent = ObjectAt({0, 0}).Add<ParticleSystem>(steady);
    auto& child = parent.Host().CreateChild("Smoke").Add<ParticleSystem>(steady);
    parent.Play();
    RunSeconds(1.02f);
    parent.Stop();
    RunSeconds(0.5f);
    // 1.02 s at 20 a second is 20 particles, none yet 2 s old. A child that had not stopped would
    // have 30.
    EXPECT_EQ(child.ParticleCount(), 20);
    parent.Host().SetActive(false);
    EXPECT_EQ(child.ParticleCount(), 0);
}

TEST_F(WorldTest, APooledTrailDoesNotReachBackToItsLastLife) {
    SceneObject& shot = ObjectAt({0, 0});
    TrailRenderer& trail = shot.Add<TrailRenderer>();
    const auto fly = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            shot.Translate({0.1f, 0, 0});
            RunFrames();
        }
        // The bounds are wider than the path by startWidth on both sides.
        return trail.Bounds({}).Width() - 2 * trail.startWidth;
    };
    EXPECT_NEAR(fly(60), 6 * trail.time, 0.05f);
    shot.SetActive(false);
    shot.SetActive(true);
    shot.SetPosition({-8, 0, 0});
    // Three frames leave three points and two gaps of 0.1; a trail joined to its old place would
    // be far longer.
    EXPECT_NEAR(fly(3), 0.2f, 0.01f);
    trail.emitting = false;
    fly(20);
    EXPECT_TRUE(Quads().empty());
}

} // namespace
} // namespace Platform
