#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Prelude.h"
#include "platform/render/ParticleSettings.h"

namespace Game {

// One layer of an effect: a sprite, which vanishes if its clip ends, or else a particle system.
struct EffectPart {
    std::string sprite;
    std::string clip; // empty: the sheet's first
    SortingLayer layer = SortingLayer::Effects;
    Color color;
    bool additive = false;
    float spin = 0; // degrees a second
    std::optional<ParticleSettings> particles;

    Vec3 offset{};
    float scale = 1;
    // More than one copy stand evenly on a circle of that radius.
    int copies = 1;
    float radius = 0;

    JSON_FIELDS(sprite, clip, layer, color, additive, spin, particles, offset, scale, copies, radius)
};

// An effect as content/config/effects.json describes it. It plays whenever its object is shown.
struct EffectRecipe {
    std::optional<EffectPart> tinted; // on the effect's own object, where it takes the blood colour
    std::vector<EffectPart> parts;    // on children, in their own colours
    bool playsInPause = false;
    int poolSize = 0; // how many are made ahead; 0 for an effect that is not pooled

    JSON_FIELDS(tinted, parts, playsInPause, poolSize)

    void BuildOn(SceneObject& effect) const;
};

} // namespace Game
