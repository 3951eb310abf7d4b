/*
 * Answers overlap, nearest point and sweep questions for circles and turned boxes. Vectors are
 * first turned into the box's own frame, where its sides are upright and the tests become simple
 * comparisons. Sweep shrinks the moving circle to a point and grows the target by its radius,
 * which leaves a ray to trace.
 */
#include "platform/physics/Shape.h"

#include <limits>

namespace Platform {
namespace {

constexpr float Miss = std::numeric_limits<float>::infinity();

Vec2 Across(Vec2 axis) {
    return {-axis.y, axis.x};
}

// A circle keeps the default axis, which leaves the vector unchanged, so callers need not tell the
// two kinds apart.
Vec2 InFrameOf(const Shape& box, Vec2 vector) {
    return {glm::dot(vector, box.axis), glm::dot(vector, Across(box.axis))};
}

float ReachAlong(const Shape& box, Vec2 direction) {
    return glm::dot(box.halfSize, glm::abs(InFrameOf(box, direction)));
}

// These two take a ray that starts outside a shape centred on the origin.
float RayToCircle(Vec2 start, Vec2 direction, float radius) {
    // The direction must have unit length. From (-5, 0) along (1, 0) with radius 2, toNearest is 5
    // and half the chord is 2, so the hit is at 3.
    const float toNearest = -glm::dot(start, direction);
    const float halfChordSquared = radius * radius - SqrLength(start + direction * toNearest);
    return toNearest < 0 || halfChordSquared < 0 ? Miss : std::max(0.0f, toNearest - std::sqrt(halfChordSquared));
}

float RayToBox(Vec2 start, Vec2 direction, Vec2 halfSize) {
    float entry = 0, exit = Miss;
    for (int i = 0; i < 2; ++i) {
        // A ray parallel to this pair of sides never crosses them and would divide by 0. It misses
        // unless it starts between them.
        if (direction[i] == 0) {
            if (std::abs(start[i]) > halfSize[i])
                return Miss;
            continue;
        }
        const float side = std::copysign(halfSize[i], direction[i]);
        entry = std::max(entry, (-side - start[i]) / direction[i]);
        exit = std::min(exit, (side - start[i]) / direction[i]);
    }
    // A box behind the start has a negative exit, which is below the 0 that entry begins with.
    return entry <= exit ? entry : Miss;
}

} // namespace

bool Shape::Overlaps(const Shape& other) const {
    const Vec2 between = other.center - center;
    if (!other.IsBox()) {
        // Serves circles too, whose halfSize is 0. With a half size of (2, 1) and an offset of (5,
        // 5) the gap is (3, 4), so a radius of 5 just touches.
        const Vec2 gap = glm::max(glm::abs(InFrameOf(*this, between)) - halfSize, 0.0f);
        return SqrLength(gap) <= (radius + other.radius) * (radius + other.radius);
    }
    if (!IsBox())
        return other.Overlaps(*this);
    // Two boxes are apart exactly when their extents are apart along a side direction of one of
    // them.
    for (const Vec2 side : {axis, Across(axis), other.axis, Across(other.axis)})
        if (std::abs(glm::dot(between, side)) > ReachAlong(*this, side) + ReachAlong(other, side))
            return false;
    return true;
}

Vec2 Shape::ClosestPoint(Vec2 point) const {
    if (!IsBox())
        return center + ClampLength(point - center, radius);
    const Vec2 local = glm::clamp(InFrameOf(*this, point - center), -halfSize, halfSize);
    return center + axis * local.x + Across(axis) * local.y;
}

std::optional<float> Shape::Sweep(const Shape& circle, Vec2 direction) const {
    // Has to come first, because the ray functions need a start outside the shape.
    if (Overlaps(circle))
        return 0.0f;
    const Vec2 start = InFrameOf(*this, circle.center - center), heading = InFrameOf(*this, direction);
    float distance = Miss;
    if (IsBox()) {
        // The circle's centre meets the box grown by its radius: two crossed boxes and four round corners.
        distance = std::min(RayToBox(start, heading, halfSize + Vec2(circle.radius, 0)),
                            RayToBox(start, heading, halfSize + Vec2(0, circle.radius)));
        for (const Vec2 corner : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, 1), Vec2(-1, -1)})
            distance = std::min(distance, RayToCircle(start - corner * halfSize, heading, circle.radius));
    } else {
        distance = RayToCircle(start, heading, radius + circle.radius);
    }
    return distance < Miss ? std::optional(distance) : std::nullopt;
}

} // namespace Platform
