/*
 * Each function takes its vector by value and returns a changed copy, so the caller's own stays as
 * it was.
 */
#pragma once

#include <optional>

#include "core/Prelude.h"
#include "platform/base/Math.h"

namespace Game::ExtensionVectors {

// Replaces the components that are given: `With(position, {}, {}, 0)`.
constexpr Vec3 With(Vec3 origin, std::optional<float> x, std::optional<float> y = {}, std::optional<float> z = {}) {
    // Only an empty optional keeps the old component; a given 0 replaces it like any other number.
    return {x.value_or(origin.x), y.value_or(origin.y), z.value_or(origin.z)};
}
constexpr Vec2 With(Vec2 origin, std::optional<float> x, std::optional<float> y = {}) {
    return {x.value_or(origin.x), y.value_or(origin.y)};
}

// A template, so that a Vec2 stays a Vec2 and a Vec3 keeps its z.
template <class Vector>
constexpr Vector WithAddX(Vector origin, float amount) {
    origin.x += amount;
    return origin;
}
template <class Vector>
constexpr Vector WithAddY(Vector origin, float amount) {
    origin.y += amount;
    return origin;
}
constexpr Vec3 WithAddZ(Vec3 origin, float amount) {
    return {origin.x, origin.y, origin.z + amount};
}

} // namespace Game::ExtensionVectors
