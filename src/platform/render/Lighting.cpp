/*
 * Gather boils the enabled lights down to an ambient colour and a short list of lamps that reach
 * the view; At then answers for each drawable from those alone.
 */
#include "platform/render/Lighting.h"

#include <optional>

namespace Platform {
namespace {

constexpr size_t MostLamps = 16; // every actor on screen asks each of them

Color Saturated(Color color) {
    return {Clamp01(color.r), Clamp01(color.g), Clamp01(color.b), 1};
}

} // namespace

void Lighting::Remove(const Light2D& light) {
    // References that have gone empty are swept out along the way.
    std::erase_if(_lights, [&](const Ref<Light2D>& other) { return !other || other.Get() == &light; });
}

void Lighting::Gather(const Rect& visible) {
    std::optional<Color> ambient;
    _shadowStrength = 1;
    _lamps.clear();
    for (const Light2D* light : _lights) {
        // Several global lights add up, but the last one in the list decides the shadows.
        if (light->global) {
            ambient = ambient.value_or(Colors::Black) + light->color * light->intensity;
            _shadowStrength = light->shadowStrength;
        } else if (const Rect reach = light->Bounds(light->LocalToWorld());
                   reach.Overlaps(visible) && _lamps.size() < MostLamps) {
            _lamps.push_back({reach.Center(), reach.Width() * reach.Width() / 4, light->color * light->intensity});
        }
    }
    _ambient = Saturated(ambient.value_or(Colors::White));
    // Under white ambient light a lamp could add nothing, since At clamps its sum to white.
    if (_ambient == Colors::White)
        _lamps.clear();
}

Color Lighting::At(SortingLayer layer, Vec2 position) const {
    switch (layer) {
    case SortingLayer::Ground:
    case SortingLayer::Decals: return _ambient;
    case SortingLayer::Shadows: return Colors::White.WithAlpha(_shadowStrength);
    case SortingLayer::Pickups:
    case SortingLayer::Actors: break;
    default: return Colors::White;
    }
    // Lamps fade smoothly to nothing at their radius: halfway out, rest is 1 - 0.25 = 0.75 and the
    // lamp gives 0.5625 of its colour.
    Color sum = _ambient;
    for (const Lamp& lamp : _lamps)
        if (const float rest = 1 - SqrLength(position - lamp.position) / lamp.sqrRadius; rest > 0)
            sum = sum + lamp.color * (rest * rest);
    return Saturated(sum);
}

} // namespace Platform
