/*
 * Gives the render tests a camera, a few objects to look at and colour lookups in the rendered
 * picture. Shoot runs a frame and captures it; the colour lookups read that capture and so need a
 * Shoot first, while Quads reads the renderer's last frame directly.
 */
#pragma once

#include "platform/render/Bitmap.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "support/EngineTest.h"

namespace Platform {

// A camera over the origin, and ways to look at what it shows.
class RenderFixture : public EngineTest {
protected:
    RenderFixture() { Screen::Resize(540, 960); }
    // The screen size outlives the test, so a test that resized the window must not pass its size
    // on.
    ~RenderFixture() override { Screen::Resize(540, 960); }

    static SceneObject& ObjectAt(Vec2 position, float z = 0) {
        SceneObject& object = CreateObject("Thing");
        object.SetPosition(ToVec3(position, z));
        return object;
    }

    static SpriteRenderer& Square(Vec2 position, Color color, SortingLayer layer = SortingLayer::Actors) {
        SpriteRenderer& square = ObjectAt(position).Add<SpriteRenderer>(Sprite::White(), layer);
        square.color = color;
        square.size = {4, 4};
        return square;
    }

    void Shoot() {
        RunFrames();
        picture = Renderer::Get().Capture();
    }

    // As 0xRRGGBB, from the last Shoot.
    int ColorOnScreen(Vec2 point) const {
        // Interface units become window pixels; the fraction is cut off.
        const glm::ivec2 at(Screen::ToWindow(point));
        const Bitmap::Pixel& pixel = picture.At(at.x, at.y);
        return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
    }
    int ColorAt(Vec2 world) const { return ColorOnScreen(ToVec2(camera.WorldToScreen(ToVec3(world)))); }

    static std::span<const Quad> Quads() { return Renderer::Get().LastFrame().Quads(); }

    Camera& camera = ObjectAt({0, 0}, -10).Add<Camera>();
    Bitmap picture;
};

MATCHER_P(IsNear, expected, "") {
    // A Vec3 loses its z here, so only x and y are compared.
    return Distance(Vec2(arg), Vec2(expected)) < 0.01f;
}

MATCHER_P(LooksLike, rgb, "") {
    *result_listener << "0x" << std::hex << arg;
    // Compares channel by channel, so that a rounding error of up to 2 cannot carry into the next
    // colour.
    return std::ranges::all_of(std::array{0, 8, 16},
                               [&](int shift) { return std::abs((arg >> shift & 255) - (rgb >> shift & 255)) <= 2; });
}

} // namespace Platform
