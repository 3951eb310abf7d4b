/*
 * Throws an axe in two stages: Move places it along an eased path to the target, then ReverseMove
 * hauls it back by force. The rope is drawn from hand to axe until the axe passes the thrower.
 */
#include "combat/weapons/objects/TomahawkBulletInstance.h"

#include "combat/weapons/Weapon.h"
#include "core/helpers/Easings.h"
#include "core/time/TimeService.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/LineRenderer.h"

namespace Game {

void TomahawkBulletInstance::StartMove(Vec2 target, Vec2 oppositeDirection, float speed, float duration) {
    _pullDirection = oppositeDirection;
    // The last flight switched it off as the axe came past.
    rope->SetEnabled(true);
    Spin(*spriteTransform, SpinPeriod);
    StartRoutine(Move(target, speed, duration));
}

Routine TomahawkBulletInstance::Move(Vec2 target, float speed, float duration) {
    const TimeService& time = Services::Get<TimeService>();
    const Vec2 start = Host().Position2D();
    Weapon->PlayWeaponAudio();
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += time.DeltaTime() * speed;
        const float progress = Clamp01(elapsed / duration);
        // Fast at first and slow at the end: at half the progress the axe has covered 0.75 of the
        // way.
        Body()->SetPosition(Lerp(start, target, Easings::OutQuad(progress)));
        if (time.DeltaTime() > std::fmod(progress, 0.5f))
            Weapon->PlayWeaponAudio();
        co_await NextFrame();
    }
    Weapon->PlayWeaponAudio();
    co_await ReverseMove(speed);
}

Routine TomahawkBulletInstance::ReverseMove(float speed) {
    const TimeService& time = Services::Get<TimeService>();
    // Has no end of its own; it stops when the bullet goes back to its pool, by lifespan or at the
    // edge of the view.
    while (true) {
        // One push per physics step keeps the pull independent of the frame rate.
        co_await NextFixedStep();
        if (!time.IsPaused.Value())
            Body()->AddForce(_pullDirection * speed * PullPerSpeed);
    }
}

// On the way out the axe is placed, not driven, and so has no velocity to push along.
void TomahawkBulletInstance::HitEnemy(EnemyBase& enemy, DamageType type) {
    const Vec2 flight = CollisionDirection(nullptr);
    OnHitEnemy(enemy, flight == Vec2(0) ? -_pullDirection : flight, type);
}

// The thrower lets go of the rope as the axe comes past him.
void TomahawkBulletInstance::LateUpdate() {
    if (!Weapon || !rope->IsEnabled())
        return;
    const Vec2 hand = Weapon->Host().Position2D();
    rope->SetPoint(0, hand);
    rope->SetPoint(1, Host().Position2D());
    // With a pull of (-1, 0), an axe 3 units to the right gives -3 and keeps the rope; 1 unit to
    // the left gives 1 and drops it. The check above then leaves it off for this flight.
    rope->SetEnabled(glm::dot(Host().Position2D() - hand, _pullDirection) < 0);
}

} // namespace Game
