#pragma once

#include "platform/render/Affine.h"
#include "platform/render/Atlas.h"
#include "platform/render/Sprite.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>

namespace Platform {

// How the pixels of a sprite are coloured and blended. None of this costs a draw call.
struct Paint {
    Color color{1, 1, 1, 1}; // multiplies the picture
    Color flash{1, 1, 1, 0}; // replaces the picture's colours, by as much as its alpha
    bool additive = false;   // adds light and hides nothing
};

// One instance as the graphics processor reads it. Corners run bottom left, bottom right, top left, top right.
struct Quad {
    static constexpr float TexelSteps = 8;
    using Bytes = std::array<std::uint8_t, 4>;

    std::array<Vec2, 4> corners;         // layout pixels
    std::array<std::uint16_t, 8> texels; // x and y of each corner, in 1/TexelSteps of a texel
    Bytes leftColor;                     // premultiplied; an alpha of 0 makes it additive
    Bytes rightColor;
    Bytes flashAndPage; // premultiplied red, green and blue; the atlas page
};

// Everything that one frame shows, back to front, as plain data: building it needs no graphics context. Positions are
// layout pixels (see Screen) from the bottom left, y up. Quads that fall outside the clip rectangle are dropped. All
// sprites and text share one draw call; only a change of clip rectangle or a Texture starts another.
class DrawList {
public:
    struct Batch {
        Rect clip;
        std::shared_ptr<Bitmap> bitmap; // null for the atlas
        int first = 0;
        int count = 0;
    };

    static constexpr Rect Whole{{0, 0}, {1, 1}};

    // Empties the list for a screen of that layout size, on which a layout pixel covers `pixelScale` device pixels.
    void Reset(Vec2 size, float pixelScale);

    // Stretches the `part` of a cell (fractions from its bottom left) over `area`, which `transform` then places.
    void Draw(Sprite sprite, int frame, const Rect& area, const Affine& transform = {}, const Paint& paint = {},
              const Rect& part = Whole);
    // The same as a nine-slice: the sprite's border keeps its size times `borderScale`, or shrinks to fit.
    void DrawSliced(Sprite sprite, int frame, const Rect& area, const Affine& transform = {}, const Paint& paint = {},
                    float borderScale = 1);
    // A pie slice of the cell, from `startDegrees` (0 is right, 90 up) through `sweepDegrees` (negative: clockwise).
    void DrawRadial(Sprite sprite, int frame, const Rect& area, const Affine& transform, const Paint& paint,
                    float startDegrees, float sweepDegrees);
    void Fill(const Rect& area, Color color, const Affine& transform = {});
    void FillGradient(const Rect& area, Color bottom, Color top, const Affine& transform = {});
    void DrawLine(Vec2 from, Vec2 to, float width, Color color);

    // The most general form: any four corners with the texels that they show, painted from the left edge to the
    // right. Repeat a corner to get a triangle.
    void DrawQuad(std::array<Vec2, 4> corners, const std::array<Vec2, 4>& texels, int page, const Paint& left,
                  const Paint& right, const std::shared_ptr<Bitmap>& bitmap = {});

    // Until the matching PopClip, nothing shows outside `area` or the rectangles pushed before it.
    void PushClip(const Rect& area);
    void PopClip();
    // The same for an area that may lie beyond the screen, on the bars around it (see Screen::Window), which nothing
    // else reaches.
    void PushOutsideClip(const Rect& area) { _clips.push_back(area); }

    // Moves every corner drawn from now on, for perspective; null ends it.
    void SetWarp(std::function<Vec2(Vec2)> warp) { _warp = std::move(warp); }

    Vec2 Size() const { return _clips.front().max; }
    float PixelScale() const { return _pixelScale; }
    int DrawCalls() const { return static_cast<int>(_batches.size()); }
    std::span<const Quad> Quads() const { return _quads; }
    std::span<const Batch> Batches() const { return _batches; }

    Color background{0, 0, 0, 1};
    // The atlas pages to hold in memory besides those drawn: what the scene may show next.
    Atlas::Pages keptPages;

private:
    std::vector<Quad> _quads;
    std::vector<Batch> _batches;
    std::vector<Rect> _clips{Rect{{0, 0}, {1080, 1920}}};
    float _pixelScale = 1;
    std::function<Vec2(Vec2)> _warp;
};

} // namespace Platform
