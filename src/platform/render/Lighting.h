#pragma once

#include "platform/render/Light2D.h"

namespace Platform {

// The enabled lights, and the colour that they give to a drawable.
class Lighting {
public:
    void Add(Light2D& light) { _lights.emplace_back(light); }
    void Remove(const Light2D& light);

    // Once a frame, before At.
    void Gather(const Rect& visible);
    Color At(SortingLayer layer, Vec2 position) const;

private:
    struct Lamp {
        Vec2 position;
        float sqrRadius;
        Color color;
    };

    std::vector<Ref<Light2D>> _lights;
    std::vector<Lamp> _lamps;
    Color _ambient;
    float _shadowStrength = 1;
};

} // namespace Platform
