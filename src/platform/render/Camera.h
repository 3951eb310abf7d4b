#pragma once

#include "platform/render/View.h"
#include "platform/scene/Component.h"

namespace Platform {

// Looks at the ground from where its object stands, along +z unless it is turned; put it at a negative z. The world
// shows through the camera that was enabled last. Screen points are Screen's layout pixels and viewport points run from
// (0, 0) at the bottom left to (1, 1); the z of both is the distance in front of the camera.
class Camera : public Component {
public:
    // Null in a scene that has none.
    static Camera* Main();

    bool orthographic = true;
    float orthographicSize = 960.0f / 54; // half the height in world units; this one shows art pixel for pixel at 9:16
    float fieldOfView = 60;               // degrees from bottom to top, for perspective
    float nearClip = 0.3f;
    Vec3 eulerAngles{}; // degrees; x pitches, and z adds to the object's own rotation
    Vec2 shakeOffset{}; // moves the picture alone: the conversions below ignore it
    Color background = Colors::Black;

    Vec3 WorldToViewport(Vec3 point) const { return GetView().WorldToViewport(point); }
    Vec3 ViewportToWorld(Vec3 point) const { return GetView().ViewportToWorld(point); }
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    Vec2 ScreenToGround(Vec2 point) const;
    // The ground that is on screen. To test many points, take this once.
    Rect VisibleBounds() const { return GetView().GroundBounds(); }
    float Aspect() const;

    View GetView(Vec2 offset = {}) const;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Platform
