/*
 * Converts between world, viewport and ground by measuring along the camera's three turned axes.
 * WorldToViewport and ViewportToWorld share HalfSizeAt, which makes them inverses, and the ground
 * methods are built on them.
 */
#include "platform/render/View.h"

#include "platform/render/Screen.h"

namespace Platform {
namespace {

constexpr float Nearest = 0.01f;
constexpr float Farthest = 300; // where a ray that misses the ground is taken to end

// Rolls about z, then pitches about x (positive looks down), then yaws about y.
Vec3 Turned(Vec3 v, Vec3 degrees) {
    const Vec2 xy = Rotated({v.x, v.y}, degrees.z);
    const Vec2 yz = Rotated({xy.y, v.z}, degrees.x);
    const Vec2 zx = Rotated({yz.y, xy.x}, degrees.y);
    return {zx.y, yz.x, zx.x};
}

} // namespace

View::View(Vec3 position, Vec3 eulerDegrees, bool orthographic, float halfHeight)
    : _position(position), _halfSize(Vec2(Screen::Aspect(), 1) * std::max(halfHeight, Nearest)),
      _orthographic(orthographic) {
    for (Vec3* axis : {&_right, &_up, &_forward})
        *axis = Turned(*axis, eulerDegrees);
}

Vec2 View::HalfSizeAt(float distance) const {
    // The lower limit keeps points at or behind a perspective camera from dividing by zero or
    // flipping over.
    return _orthographic ? _halfSize : _halfSize * std::max(distance, Nearest);
}

Vec3 View::WorldToViewport(Vec3 point) const {
    const Vec3 offset = point - _position;
    const float distance = glm::dot(offset, _forward);
    // From -1..1 to 0..1: with an orthographic half height of 5, a point 2.5 above the centre gets
    // 0.75.
    return ToVec3(Vec2(glm::dot(offset, _right), glm::dot(offset, _up)) / HalfSizeAt(distance) * 0.5f + 0.5f, distance);
}

Vec3 View::ViewportToWorld(Vec3 point) const {
    const Vec2 across = (ToVec2(point) * 2.0f - 1.0f) * HalfSizeAt(point.z);
    return _position + _right * across.x + _up * across.y + _forward * point.z;
}

Vec2 View::ViewportToGround(Vec2 point) const {
    const Vec3 start = ViewportToWorld(ToVec3(point, 1));
    const Vec3 step = ViewportToWorld(ToVec3(point, 2)) - start;
    // `step` is the ray's travel per unit of distance. A camera at z = -10 facing the ground
    // squarely has start.z = -9 and step.z = 1, so it hits after 9 steps. Rays that are nearly
    // level or point away stop at Farthest, which keeps the result finite.
    return ToVec2(start + step * (step.z > 0 ? std::min(-start.z / step.z, Farthest) : Farthest));
}

Vec2 View::GroundToScreen(Vec2 point) const {
    return ToVec2(WorldToViewport(ToVec3(point))) * Screen::Size();
}

Rect View::GroundBounds() const {
    const Vec2 first = ViewportToGround({0, 0});
    Rect bounds{first, first};
    for (const Vec2 corner : {Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec2 ground = ViewportToGround(corner);
        bounds = {glm::min(bounds.min, ground), glm::max(bounds.max, ground)};
    }
    return bounds;
}

Affine View::Flattened() const {
    const Vec2 center = ViewportToGround({0.5f, 0.5f});
    // Layout pixels per world unit at the centre's distance: a height of 1080 over a half size of
    // 5 gives 108.
    const Vec2 scale = Screen::Size() / (2.0f * HalfSizeAt(WorldToViewport(ToVec3(center)).z));
    Affine flat{Vec2(_right.x, _up.x) * scale, Vec2(_right.y, _up.y) * scale};
    // Picks the origin so that the centre lands exactly where GroundToScreen puts it.
    flat.origin = GroundToScreen(center) - flat.Direction(center);
    return flat;
}

} // namespace Platform
