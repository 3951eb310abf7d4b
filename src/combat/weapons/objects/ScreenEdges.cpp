/*
 * Ends bullets that touch walls around the view, and refits those walls to the camera after each
 * frame's updates.
 */
#include "combat/weapons/objects/ScreenEdges.h"

#include "combat/weapons/objects/OrbitingInstance.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"

namespace Game {

void OutOfScreenColliderHandler::OnTriggerEnter(Collider& other) {
    // What orbits a character is kept by its weapon, however far he strays.
    if (Bullet* bullet = other.Host().Get<Bullet>(); bullet && !bullet->As<OrbitingInstance>())
        bullet->DestroyBulletInstance();
}

void ScreenEdges::LateUpdate() {
    if (!Camera::Main())
        return;
    // Walls are centred on this frame, so half their thickness is added to keep their inner faces
    // at Margin.
    const Rect frame = Camera::Main()->VisibleBounds().Grown(Margin + Thickness / 2);
    constexpr Vec2 Sides[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (size_t i = 0; i < walls.size(); ++i) {
        walls[i]->SetPosition2D(frame.Center() + Sides[i] * frame.Size() / 2.0f);
        // Keeps the length along the wall alone: the left one is Thickness wide and the frame's
        // height plus Thickness tall, which closes the corners.
        walls[i]->SetLocalScale((1.0f - glm::abs(Sides[i])) * frame.Size() + Thickness);
    }
}

} // namespace Game
