#pragma once

#include "platform/render/Drawable.h"

namespace Platform {

// A round light, or with `global` the ambient one. A round light lays a glow on the ground and brightens the actors and
// pick-ups near it, as far as the ambient light has dimmed them. That needs no pass over the screen: a light costs what
// a sprite of its size does, and the ambient light nothing. A scene without a global light is fully lit.
class Light2D : public Drawable {
public:
    explicit Light2D(Color startColor = {}, float startRadius = 4, float startIntensity = 1)
        : Drawable(SortingLayer::Lights), color(startColor), radius(startRadius), intensity(startIntensity) {}

    Color color;
    float radius; // world units, scaled with the object
    float intensity;
    bool global = false;
    float shadowStrength = 1; // of a global light: the opacity of the Shadows layer

    Rect Bounds(const Affine& localToWorld) const override;
    void Draw(const DrawContext& context) override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Platform
