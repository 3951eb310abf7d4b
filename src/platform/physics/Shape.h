#pragma once

#include <optional>

#include "platform/base/Math.h"

namespace Platform {

// A circle or a turned box, in world units.
struct Shape {
    Vec2 center{};
    float radius = 0; // of a circle
    Vec2 halfSize{};  // of a box
    Vec2 axis{1, 0};  // the box's x direction

    static Shape Circle(Vec2 center, float radius) { return {center, radius}; }
    static Shape Box(Vec2 center, Vec2 size, float degrees) {
        return {center, 0, glm::abs(size) / 2.0f, Rotated({1, 0}, degrees)};
    }

    bool IsBox() const { return halfSize.x > 0 || halfSize.y > 0; }
    Rect Bounds() const {
        const Vec2 turn = glm::abs(axis);
        const Vec2 reach = Vec2(glm::dot(halfSize, turn), halfSize.x * turn.y + halfSize.y * turn.x) + radius;
        return {center - reach, center + reach};
    }

    // Touching counts.
    bool Overlaps(const Shape& other) const;
    // The point itself when it lies inside.
    Vec2 ClosestPoint(Vec2 point) const;
    // How far a circle travels along a unit direction before it touches: 0 when it does at the start.
    std::optional<float> Sweep(const Shape& circle, Vec2 direction) const;

    bool operator==(const Shape&) const = default;
};

} // namespace Platform
