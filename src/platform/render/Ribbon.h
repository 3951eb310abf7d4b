#pragma once

#include "platform/render/Drawable.h"

namespace Platform {

// The look that lines and trails share: a band through a list of world points, changing in width and colour from its
// start to its end.
class Ribbon : public Drawable {
public:
    Sprite sprite;           // stretched from end to end, its +x toward the end; null for a plain band with soft edges
    float startWidth = 0.2f; // world units, whatever the object's scale
    float endWidth = 0.2f;
    Color startColor;
    Color endColor;
    bool additive = false;

protected:
    using Drawable::Drawable;

    Rect BoundsOf(std::span<const Vec2> points) const;
    void DrawBand(const DrawContext& context, std::span<const Vec2> points) const;
};

} // namespace Platform
