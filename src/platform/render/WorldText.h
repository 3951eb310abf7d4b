#pragma once

#include "platform/render/Drawable.h"
#include "platform/render/Font.h"

namespace Platform {

// Outlined text in the world, centred on its object and scaled and turned with it.
class WorldText : public Drawable {
public:
    explicit WorldText(std::string startText = {}, float startSize = 1)
        : Drawable(SortingLayer::Text), text(std::move(startText)), size(startSize) {}

    std::string text;
    float size; // the em in world units; digits are 0.7 of it high
    Color color;
    float outline = 0.09f; // in ems
    Color outlineColor = TextStyle{}.outlineColor;
    FontWeight weight = FontWeight::Black;
    Vec2 anchor{0.5f, 0.5f};

    Rect Bounds(const Affine& localToWorld) const override;
    void Draw(const DrawContext& context) override;
};

} // namespace Platform
