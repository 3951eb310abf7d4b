/*
 * Holds a body's motion and reconciles it with the object's position. _shownPosition keeps what
 * was last written to the object, so another value there means that code has moved it, and
 * FollowHost takes that over. Changes that the solver cannot make in place go through
 * RenewColliders.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Engine.h"

namespace Platform {
namespace {

constexpr float MinMass = 1e-4f;

} // namespace

void Rigidbody::SetType(BodyType type) {
    // The solver sets the type when it makes its body, so that body has to be built anew.
    if (std::exchange(_type, type) != type && _solverBody)
        RenewColliders();
}

void Rigidbody::SetMass(float mass) {
    // NaN fails the comparison too and gives MinMass, so nothing divides by a mass of 0.
    _mass = mass > MinMass ? mass : MinMass;
    if (_solverBody)
        Solver::ApplyMass(*this);
}

Vec2 Rigidbody::Position() const {
    const Vec2 shown = Host().Position2D();
    return IsActiveAndEnabled() && shown == _shownPosition ? _position : shown;
}

void Rigidbody::SetPosition(Vec2 position) {
    // With all three equal there is nothing to interpolate, and the object jumps instead of
    // gliding.
    _position = _previousPosition = _shownPosition = position;
    if (Host().Position2D() != position)
        Host().SetPosition2D(position);
    if (_solverBody)
        Solver::ApplyPosition(*this);
}

void Rigidbody::OnEnable() {
    SetPosition(Host().Position2D());
    Engine::Get<PhysicsWorld>().Add(*this);
    RenewColliders();
}

void Rigidbody::OnDisable() {
    _velocity = _force = {};
    // Comes before Remove, while the colliders still name this body, so that the solver lets go of
    // it and clears _solverBody.
    RenewColliders();
    Engine::Get<PhysicsWorld>().Remove(*this);
}

void Rigidbody::RenewColliders() {
    for (int i = 0; i < Host().ComponentCount(); ++i)
        if (Collider* collider = Host().ComponentAt(i).As<Collider>())
            Engine::Get<PhysicsWorld>().Renew(*collider);
}

void Rigidbody::FollowHost() {
    if (Host().Position2D() != _shownPosition)
        SetPosition(Host().Position2D());
}

// A body at rest leaves its object alone, which the object's parent may be carrying.
void Rigidbody::ShowIfMoved(Vec2 position) {
    if (std::exchange(_shownPosition, position) != position)
        Host().SetPosition2D(position);
}

} // namespace Platform
