#pragma once

#include "platform/render/Ribbon.h"

namespace Platform {

// A line through world points; where its object stands plays no part.
class LineRenderer : public Ribbon {
public:
    LineRenderer() : Ribbon(SortingLayer::GroundEffects) {}

    std::vector<Vec2> points;

    // Repeats the sprite along the line at the start's width and colour, as for a rope or a row of arrows.
    bool tiled = false;
    float scrollSpeed = 0; // of the repeats toward the end, in units a second

    // Lengthens the line if it has no such point yet.
    void SetPoint(int index, Vec2 point);

    Rect Bounds(const Affine&) const override { return BoundsOf(points); }
    void Draw(const DrawContext& context) override;
};

} // namespace Platform
