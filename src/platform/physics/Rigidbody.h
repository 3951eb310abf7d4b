#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

class b2Body;

namespace Platform {

enum class BodyType {
    Dynamic,   // moved by its velocity, by forces and by what it bumps into
    Kinematic, // moved by its velocity alone
};

// Moves its object, and is what the solid colliders on that same object belong to. There is no gravity, friction or
// spin. Between steps the object is shown part of the way from the body's last position to its present one; code that
// places the object moves the body there too. Deactivating the object brings the body to rest.
class Rigidbody final : public Component {
public:
    // The share of its velocity lost each second, roughly.
    float drag = 0;

    explicit Rigidbody(BodyType type = BodyType::Dynamic) : _type(type) {}

    BodyType Type() const { return _type; }
    void SetType(BodyType type);
    float Mass() const { return _mass; }
    // 1 unless set.
    void SetMass(float mass);

    // Where the last step left it, or where code has put the object since.
    Vec2 Position() const;
    void SetPosition(Vec2 position);

    // Units a second.
    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity) { _velocity = velocity; }
    // Acts throughout the next step.
    void AddForce(Vec2 force) { _force += force; }
    void AddImpulse(Vec2 impulse) { _velocity += _type == BodyType::Dynamic ? impulse / _mass : Vec2(0); }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class Solver;

    void RenewColliders();
    void FollowHost();
    void ShowIfMoved(Vec2 position);

    Vec2 _position{}, _previousPosition{};
    Vec2 _shownPosition{}; // what the object was last given; any other value there is the game's doing
    Vec2 _velocity{}, _force{};
    float _mass = 1;
    BodyType _type;
    std::uint32_t _place = 0;
    b2Body* _solverBody = nullptr; // only while it has a solid collider
};

} // namespace Platform
