/*
 * Converts between a node's own pixels and the screen by applying or inverting its transform.
 */
#include "platform/ui/UiNode.h"

namespace Platform {

Rect UiNode::ScreenRect() const {
    // A node of 100 by 20 after a quarter turn has the axes (0, 1) and (-1, 0), which gives a box
    // of 20 by 100.
    return Rect::Around(toScreen(size / 2.0f), glm::abs(toScreen.x) * size.x + glm::abs(toScreen.y) * size.y);
}

Vec2 UiNode::FromScreen(Vec2 point) const {
    const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
    const float determinant = cross(toScreen.x, toScreen.y);
    if (determinant == 0)
        return {-1, -1}; // scaled to nothing: every point is outside
    const Vec2 offset = point - toScreen.origin;
    return Vec2(cross(offset, toScreen.y), cross(toScreen.x, offset)) / determinant;
}

} // namespace Platform
