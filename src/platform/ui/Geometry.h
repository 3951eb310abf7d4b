#pragma once

#include "platform/base/Math.h"

namespace Platform {

// Indexes a Vec2.
enum Axis { Horizontal, Vertical };

// In place of a width or a height: as much as the content needs.
inline constexpr float Fit = -1;

// Where a rectangle holds on to its parent, in fractions from the parent's bottom left. Along an axis on which the two
// corners differ, the rectangle stretches between them.
struct Anchor {
    Vec2 min{0, 0};
    Vec2 max{1, 1};

    static constexpr Anchor At(float x, float y) { return {{x, y}, {x, y}}; }
};

namespace Anchors {
inline constexpr Anchor TopLeft = Anchor::At(0, 1), Top = Anchor::At(0.5f, 1), TopRight = Anchor::At(1, 1);
inline constexpr Anchor Left = Anchor::At(0, 0.5f), Center = Anchor::At(0.5f, 0.5f), Right = Anchor::At(1, 0.5f);
inline constexpr Anchor BottomLeft = Anchor::At(0, 0), Bottom = Anchor::At(0.5f, 0), BottomRight = Anchor::At(1, 0);
// These stretch: from side to side, or over the whole parent.
inline constexpr Anchor TopEdge{{0, 1}, {1, 1}}, Across{{0, 0.5f}, {1, 0.5f}}, BottomEdge{{0, 0}, {1, 0}};
inline constexpr Anchor Stretch{{0, 0}, {1, 1}};
} // namespace Anchors

// Room around the edges: one number for all four, two for the sides and for top and bottom, or four.
struct Insets {
    constexpr Insets(float all = 0) : Insets(all, all) {}
    constexpr Insets(float sides, float ends) : Insets(sides, ends, sides, ends) {}
    constexpr Insets(float left, float top, float right, float bottom) : low(left, bottom), high(right, top) {}

    float Along(Axis axis) const { return low[axis] + high[axis]; }

    Vec2 low, high;
};

// In reading order: Start is the left or the top.
enum class Align { Start, Middle, End };

// How much of the spare room lies before something aligned so.
constexpr float ShareBefore(Align align) {
    return static_cast<float>(align) / 2;
}

} // namespace Platform
