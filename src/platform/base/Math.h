#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Platform {

// x points right, y up and z away from the camera. Angles are degrees, counter-clockwise from +x.
// A vector declared without an initialiser holds garbage: write `Vec2 velocity{};`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegToRad = Pi / 180;
inline constexpr float RadToDeg = 180 / Pi;

constexpr Vec3 ToVec3(Vec2 v, float z = 0) {
    return {v.x, v.y, z};
}
constexpr Vec2 ToVec2(Vec3 v) {
    return {v.x, v.y};
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
// Where value lies between the two, from 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

// Truncates toward zero; defined for every float (out of range saturates, NaN gives 0), so safe for outside data.
constexpr int ToInt(double value) {
    return value == value ? static_cast<int>(std::clamp<double>(value, INT32_MIN, INT32_MAX)) : 0;
}
// Halves go to the even neighbour.
inline int RoundToInt(double value) {
    return ToInt(std::nearbyint(value));
}

template <class V>
float SqrLength(const V& v) {
    return glm::dot(v, v);
}
template <class V>
float Length(const V& v) {
    return std::sqrt(SqrLength(v));
}
template <class V>
float Distance(const V& a, const V& b) {
    return Length(a - b);
}
// The zero vector for one too short to have a direction.
template <class V>
V Normalized(const V& v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : V{};
}
template <class V>
V ClampLength(const V& v, float maxLength) {
    return SqrLength(v) > maxLength * maxLength ? Normalized(v) * maxLength : v;
}
// Never overshoots.
template <class V>
V MoveTowards(const V& from, const V& to, float maxStep) {
    const float distance = Distance(to, from);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

inline Vec2 DirectionOf(float degrees) {
    return {std::cos(degrees * DegToRad), std::sin(degrees * DegToRad)};
}
// From -180 to 180.
inline float AngleOf(Vec2 direction) {
    return std::atan2(direction.y, direction.x) * RadToDeg;
}
inline Vec2 Rotated(Vec2 v, float degrees) {
    if (degrees == 0)
        return v;
    const Vec2 turn = DirectionOf(degrees);
    return {v.x * turn.x - v.y * turn.y, v.x * turn.y + v.y * turn.x};
}

// Straight (not premultiplied) sRGB, each channel from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr bool operator==(const Color&) const = default;
};

namespace Colors {
inline constexpr Color White{1, 1, 1, 1}, Black{0, 0, 0, 1}, Clear{0, 0, 0, 0}, Gray{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Red{1, 0, 0, 1}, Green{0, 1, 0, 1}, Blue{0, 0, 1, 1};
inline constexpr Color Yellow{1, 0.92f, 0.02f, 1}, Cyan{0, 1, 1, 1}, Magenta{1, 0, 1, 1};
} // namespace Colors

// Axis-aligned; the edges belong to it.
struct Rect {
    Vec2 min{}, max{};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
    Rect Grown(float margin) const { return {min - margin, max + margin}; }
    // Has no positive size when the two do not overlap.
    Rect Intersection(const Rect& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
    bool operator==(const Rect&) const = default;
};

} // namespace Platform
