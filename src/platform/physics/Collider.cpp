/*
 * Tells the physics world when a collider is switched on, switched off or changed, and works out
 * its shape in world space from its host's transform.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Engine.h"

namespace Platform {

void Collider::OnEnable() {
    Engine::Get<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() {
    // Contacts already listed hold the old serial, so clearing it makes Side::IsCurrent fail for
    // them at once.
    _serial = 0;
    Engine::Get<PhysicsWorld>().Renew(*this);
}

void Collider::Renew() {
    if (_isPlaced)
        Engine::Get<PhysicsWorld>().Renew(*this);
}

Shape Collider::ShapeAt(Vec2 position) const {
    const Transform& world = Host().World();
    if (_offset != Vec2(0))
        position += Rotated(_offset * world.scale, world.rotation);
    // A size other than zero marks a box; otherwise the radius counts.
    if (_size != Vec2(0))
        return Shape::Box(position, _size * world.scale, world.rotation);
    return Shape::Circle(position, std::abs(_radius) * std::max(std::abs(world.scale.x), std::abs(world.scale.y)));
}

} // namespace Platform
