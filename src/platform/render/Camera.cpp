/*
 * Keeps the renderer's list of enabled cameras in the order they were enabled, the last being the
 * main one, and converts points by way of a View built afresh from the host's position and
 * rotation.
 */
#include "platform/render/Camera.h"

#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

Camera* Camera::Main() {
    const std::vector<Camera*>& cameras = Renderer::Get()._cameras;
    return cameras.empty() ? nullptr : cameras.back();
}

void Camera::OnEnable() {
    Renderer::Get()._cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Renderer::Get()._cameras, this);
}

// Perspective passes half the height seen at distance 1: for 60 degrees, tan(30°), about 0.577.
View Camera::GetView(Vec2 offset) const {
    return {Host().Position() + ToVec3(offset), eulerAngles + Vec3(0, 0, Host().Rotation()), orthographic,
            orthographic ? orthographicSize : std::tan(fieldOfView / 2 * DegToRad)};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return WorldToViewport(point) * ToVec3(Screen::Size(), 1);
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    return ViewportToWorld(point / ToVec3(Screen::Size(), 1));
}

Vec2 Camera::ScreenToGround(Vec2 point) const {
    return GetView().ViewportToGround(point / Screen::Size());
}

float Camera::Aspect() const {
    return Screen::Aspect();
}

} // namespace Platform
