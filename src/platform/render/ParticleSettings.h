#pragma once

#include "platform/base/Math.h"
#include "platform/render/SortingLayer.h"
#include "platform/storage/JsonFields.h"

namespace Platform {

// What a particle system emits; a plain record, so that effects can live in content. A Vec2 marked "range" is the least
// and the most of a value drawn for each particle. Lengths are world units, scaled with the emitting object.
struct ParticleSettings {
    std::string sprite; // empty: a soft dot
    std::string clip;   // played once over each particle's life; empty: a random frame of the sheet
    SortingLayer layer = SortingLayer::Effects;
    int order = 0;
    bool additive = false;

    // Emission
    int burst = 0;              // at the start of each cycle
    float rate = 0;             // a second
    float rateOverDistance = 0; // for each unit that the object travels
    float duration = 1;         // of a cycle, in seconds
    bool loop = false;
    bool playOnEnable = false;
    bool local = false; // particles move with the object, where they would otherwise stay behind in the world
    int maxParticles = 256;

    // Birth
    Vec2 radius{0, 0};         // range: distance from the object, along the particle's direction
    Vec2 box{0, 0};            // size of a rectangle around the object, added to that
    float direction = 0;       // degrees, turning with the object
    float spread = 360;        // degrees of the whole fan
    Vec2 lifetime{0.5f, 0.5f}; // range, seconds
    Vec2 speed{0, 0};          // range
    Vec2 size{0.5f, 0.5f};     // range: the width of the sprite's cell
    Vec2 rotation{0, 0};       // range, degrees
    Vec2 spin{0, 0};           // range, degrees a second
    Color startColor;          // multiplies all other colours; the one that code tints
    std::vector<Color> colors; // each particle takes one of these; empty: white

    // Life
    Vec2 gravity{0, 0};
    float drag = 0;    // speed falls by e in 1 / drag seconds
    float endSize = 1; // factor reached at death
    Color endColor;    // factor reached at death
    float fadeIn = 0;  // fractions of the life
    float fadeOut = 0.4f;
    bool alignToVelocity = false; // the sprite's +x points along its path

    JSON_FIELDS(sprite, clip, layer, order, additive, burst, rate, rateOverDistance, duration, loop, playOnEnable,
                local, maxParticles, radius, box, direction, spread, lifetime, speed, size, rotation, spin, startColor,
                colors, gravity, drag, endSize, endColor, fadeIn, fadeOut, alignToVelocity)
};

} // namespace Platform
