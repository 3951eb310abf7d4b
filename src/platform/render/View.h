#pragma once

#include "platform/render/Affine.h"

namespace Platform {

// What a camera sees at one moment. Viewport points run from (0, 0) at the bottom left of the screen to (1, 1); their z
// is the distance in front of the camera. Everything that is drawn lies on the ground, the plane z = 0.
class View {
public:
    // An orthographic lens has `halfHeight` in world units; a perspective one has it at a distance of 1.
    View(Vec3 position, Vec3 eulerDegrees, bool orthographic, float halfHeight);

    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec2 ViewportToGround(Vec2 point) const;
    Vec2 GroundToScreen(Vec2 point) const;

    // The smallest rectangle around the ground that is on screen.
    Rect GroundBounds() const;

    // The ground in layout pixels: exact for an orthographic lens, and at the centre of the screen for the other.
    Affine Flattened() const;
    bool IsOrthographic() const { return _orthographic; }

private:
    Vec2 HalfSizeAt(float distance) const;

    Vec3 _position;
    Vec3 _right{1, 0, 0};
    Vec3 _up{0, 1, 0};
    Vec3 _forward{0, 0, 1};
    Vec2 _halfSize;
    bool _orthographic;
};

} // namespace Platform
