/*
 * Paints six small shapes side by side into the top rows of a bitmap when the singleton is first
 * asked for, then hands out rectangles below them. Allocate puts a request on a shelf of matching
 * height, or opens one beneath the last. The shelves alone record what is taken: UsedHeight reads
 * the last of them, and FreeAll drops them and clears the pixels.
 */
#include "platform/render/PaintedPage.h"

#include <algorithm>

namespace Platform {
namespace {

constexpr int Padding = 4; // keeps neighbours apart in the smallest mipmap
constexpr int BuiltInSide = 128;
constexpr int StripHeight = BuiltInSide + 2 * Padding;

// Premultiplied white: all four channels carry the alpha, rounded to nearest, so 0.5 gives 128.
Bitmap::Pixel WhiteOf(float alpha) {
    const auto value = static_cast<std::uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * 255 + 0.5f);
    return {value, value, value, value};
}

float Falloff(float distance) {
    const float rest = std::max(1 - distance * distance, 0.0f);
    return rest * rest * rest;
}

// Paints the sprite in `slot` of the strip. `shade` gets points from (-1, -1) to (1, 1), y up.
SpriteData PaintBuiltIn(Bitmap& bitmap, int slot, const char* name, Bitmap::Pixel (*shade)(Vec2)) {
    for (int y = 0; y < StripHeight; ++y) {
        for (int x = 0; x < StripHeight; ++x) {
            // The padding is shaded too, with points slightly outside the range: x = 0 gives
            // -1.055, x = 4 gives -0.992. So each shape runs on past its edge.
            const Vec2 point = (Vec2(x, y) + 0.5f - StripHeight / 2.0f) / Vec2(BuiltInSide / 2, -BuiltInSide / 2);
            bitmap.At(slot * StripHeight + x, y) = shade(point);
        }
    }
    const Vec2 corner(slot * StripHeight + Padding, Padding);
    SpriteData sprite;
    sprite.name = name;
    sprite.size = Vec2(Sprite::PixelsPerUnit);
    sprite.frames = {{.page = PaintedPage::Index, .texels = {corner, corner + Vec2(BuiltInSide)}}};
    return sprite;
}

} // namespace

PaintedPage& PaintedPage::Get() {
    static PaintedPage page;
    return page;
}

PaintedPage::PaintedPage() {
    white = PaintBuiltIn(bitmap, 0, "White", [](Vec2) { return WhiteOf(1); });
    disc = PaintBuiltIn(bitmap, 1, "Disc", [](Vec2 p) { return WhiteOf((1 - glm::length(p)) * BuiltInSide / 3); });
    glow = PaintBuiltIn(bitmap, 2, "Glow", [](Vec2 p) { return WhiteOf(Falloff(glm::length(p))); });
    beam = PaintBuiltIn(bitmap, 3, "Beam", [](Vec2 p) { return WhiteOf(2 * Falloff(p.y)); });
    vignette = PaintBuiltIn(bitmap, 4, "Vignette", [](Vec2 p) {
        return WhiteOf(glm::smoothstep(0.55f, 1.35f, glm::length((p + 1.0f) / 2.0f)));
    });
    missing = PaintBuiltIn(bitmap, 5, "Missing", [](Vec2 p) {
        return (p.x < 0) == (p.y < 0) ? Bitmap::Pixel{255, 0, 255, 255} : Bitmap::Pixel{32, 0, 32, 255};
    });
}

std::optional<Rect> PaintedPage::Allocate(int width, int height) {
    const int wide = width + Padding;
    // Rounding up to a multiple of 8 lets similar heights share a shelf: 13 to 20 become 24, and
    // 21 becomes 32.
    const int high = (height + Padding + 7) / 8 * 8;
    auto shelf =
        std::ranges::find_if(_shelves, [&](const Shelf& s) { return s.height == high && s.used + wide <= Side; });
    if (shelf == _shelves.end()) {
        const int top = UsedHeight();
        if (top + high > Side || Padding + wide > Side)
            return std::nullopt;
        shelf = _shelves.insert(_shelves.end(), {top, high, Padding});
    }
    const Vec2 corner(shelf->used, shelf->top);
    shelf->used += wide;
    bitmap.Touch(shelf->top, shelf->top + high);
    return Rect{corner, corner + Vec2(width, height)};
}

int PaintedPage::UsedHeight() const {
    return _shelves.empty() ? StripHeight + Padding : _shelves.back().top + _shelves.back().height;
}

void PaintedPage::FreeAll() {
    _shelves.clear();
    // Allocate does not clear what it gives, so its promise of transparent places rests on this
    // fill.
    std::fill(bitmap.pixels.begin() + StripHeight * Side, bitmap.pixels.end(), Bitmap::Pixel{});
}

} // namespace Platform
