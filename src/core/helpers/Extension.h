#pragma once

#include <optional>
#include <span>

#include "core/helpers/Helpers.h"
#include "platform/Forward.h"
#include "platform/base/Enum.h"

// Small conveniences for numbers, colours, maps and names.
namespace Game::Extension {

// A weighted random key of a map from keys to weights. Throws for an empty one.
template <class Map>
typename Map::key_type GetValue(const Map& list) {
    const auto* drawn = Helpers::DrawWeighted(list, &Map::value_type::second);
    if (!drawn)
        throw std::runtime_error("");
    return drawn->first;
}

bool IsEmpty(const auto& origin) {
    return origin.empty();
}

auto ToList(const auto& array) {
    return std::vector(std::begin(array), std::end(array));
}

// Replaces the components that are given: `With(color, {}, {}, {}, 0.5f)`.
constexpr Color With(Color origin, std::optional<float> r, std::optional<float> g = {}, std::optional<float> b = {},
                     std::optional<float> a = {}) {
    return {r.value_or(origin.r), g.value_or(origin.g), b.value_or(origin.b), a.value_or(origin.a)};
}

// Keeps its sign with the given chance.
inline float MinusChance(float origin, float chance) {
    return Random::Value() <= chance ? origin : -origin;
}
constexpr float GetPercent(float origin, float percent) {
    return origin * percent / 100;
}
constexpr int ToInt(bool origin) {
    return origin ? 1 : 0;
}
constexpr bool ToBool(int origin) {
    return origin > 0;
}
constexpr float ToRadian(float origin) {
    return origin / RadToDeg;
}
constexpr float ToDegree(float origin) {
    return origin * RadToDeg;
}

// A random number from min up to, but not including, max that is not in the list. Throws when there is none.
int ExceptRange(int min, int max, std::span<const int> listExcept);

// Compass degrees: 0 is up and 90 is right. GetDegree gives more than 90 and at most 450.
Vec2 GetPoint(float degree);
float GetDegree(Vec2 coordinate);

// Seconds of the last clip whose name contains that text; 0 when there is none.
float GetAnimationClipLength(const Animator& origin, std::string_view clipName);

// "HolyWard" gives "Holy Ward".
std::string ToSpacedString(std::string_view name);
std::string ToSpacedString(NamedEnum auto enumValue) {
    return ToSpacedString(EnumName(enumValue));
}

} // namespace Game::Extension

namespace Game::Extensions {

constexpr Color WithAlpha(Color color, float alpha) {
    return color.WithAlpha(alpha);
}
constexpr Color WithAlphaMultiplied(Color color, float alphaMultiplier) {
    return color.WithAlpha(color.a * alphaMultiplier);
}

} // namespace Game::Extensions
