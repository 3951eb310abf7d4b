#pragma once

#include "platform/render/Drawable.h"

namespace Platform {

// Shades the edges of the camera's picture, beneath the interface. It may sit on any object. It covers the whole
// screen, which a software renderer feels, and costs nothing at an intensity of 0.
class Vignette : public Drawable {
public:
    Vignette() : Drawable(SortingLayer::Screen) {}

    Color color = Colors::Black;
    float intensity = 0; // 0.25 is a hint, 0.65 and above hides the corners

    Rect Bounds(const Affine&) const override { return intensity > 0 ? Everywhere : Nowhere; }
    void Draw(const DrawContext& context) override;
};

} // namespace Platform
