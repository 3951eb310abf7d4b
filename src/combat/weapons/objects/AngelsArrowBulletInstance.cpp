#include "combat/weapons/objects/AngelsArrowBulletInstance.h"

#include "combat/weapons/Weapon.h"
#include "platform/physics/Rigidbody.h"

namespace Game {
namespace {

// Only what is still heading outward turns, so an arrow that the box has left behind does not shiver.
float Bounced(float velocity, float offset, float limit) {
    return std::abs(offset) > limit && offset * velocity > 0 ? -velocity : velocity;
}

} // namespace

float AngelsArrowBulletInstance::Lifespan() const {
    return Weapon->Duration();
}

Routine AngelsArrowBulletInstance::Move() {
    while (Weapon) {
        const Vec2 offset = Host().Position2D() - Weapon->Host().Position2D();
        const Vec2 before = Body()->Velocity();
        const Vec2 velocity(Bounced(before.x, offset.x, distanceX), Bounced(before.y, offset.y, distanceY));
        Body()->SetVelocity(velocity);
        Host().SetRotation(AngleOf(velocity));
        co_await NextFrame();
    }
}

} // namespace Game
