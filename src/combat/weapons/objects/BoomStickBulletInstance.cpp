/*
 * Flies a bottle to a point, bursts it there and burns a puddle for the given duration. StartMove
 * resets the object and starts Move; landing spawns the effects, turns the collider on and starts
 * Burn, which returns the flames and then the bullet. Flames taken from the pool stay listed until
 * ReturnFlames hands them back. The Hellfire variant also slides its flames toward where the
 * weapon stood at the throw.
 */
#include "combat/weapons/objects/BoomStickBulletInstance.h"

#include "combat/weapons/Weapon.h"
#include "combat/weapons/objects/FlameEffect.h"
#include "core/helpers/Easings.h"
#include "core/time/TimeService.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Ease.h"

namespace Game {
namespace {

constexpr float SpinPeriod = 3;
constexpr float ArcHeight = 2;
constexpr float PuddleFadeSeconds = 0.25f;
constexpr float ExplosionReturnDelay = 2, FlameReturnDelay = 1;
constexpr int RingFlameCount = 2;
constexpr float RingFireScale = 0.66f;

} // namespace

void BoomStickBulletInstance::StartMove(Vec2 target, float speed, float duration) {
    _duration = duration;
    // A reused bottle may come back as its last burn left it, with its picture hidden and its
    // collider on. The collider stays off until landing, so the flight itself touches nothing.
    picture->SetActive(true);
    puddle->SetEnabled(false);
    SetColliderEnabled(false);
    _rotateTween = Spin(*picture, SpinPeriod);
    StartRoutine(Move(target, speed));
}

Routine BoomStickBulletInstance::Move(Vec2 target, float speed) {
    const TimeService& time = Services::Get<TimeService>();
    const Vec2 start = Host().Position2D();
    for (float progress = 0; progress < 1;) {
        // Speed counts flights a second, not units: 2 lands in half a second at any distance. The
        // clamp ends the last step exactly on the target.
        progress = Clamp01(progress + time.DeltaTime() * speed);
        Host().SetPosition2D(Lerp(start, target, Easings::OutQuad(progress)));
        // Only the picture rises, to 2 units at progress 0.5, when the host has already covered
        // three quarters of the way.
        picture->SetLocalPosition(Vec3(0, ArcHeight * std::sin(progress * Pi), 0));
        co_await NextFrame();
    }
    picture->SetActive(false);
    _rotateTween.Kill();
    OnFinishMove();
}

void BoomStickBulletInstance::OnFinishMove() {
    SpawnExplosionVFX();
    StartFlame();
}

void BoomStickBulletInstance::SpawnExplosionVFX() {
    // If the pool gives no explosion, the flames still follow.
    if (Game::PooledObject* explosion = _explosionVFXPool.Acquire()) {
        explosion->gameObj->SetPosition(Host().Position());
        explosion->gameObj->SetActive(true);
        _explosionVFXPool.Get()->Return(explosion, ExplosionReturnDelay);
    }
    // Without a weapon the radius is 0, and the fires gather at the landing point.
    SpawnSmallFlameParticlesInCircle(RingFlameCount, Weapon ? Weapon->Area() : 0, RingFireScale);
}

// Each flame spreads its fires round the whole circle, starting from its own angle.
void BoomStickBulletInstance::SpawnSmallFlameParticlesInCircle(int flameCount, float radius, float scale) {
    for (int i = 0; i < flameCount; ++i) {
        FlameEffect* flame = TakeFlame();
        if (!flame)
            return;
        // Two flames start at 0 and 180 degrees.
        float angle = 360 * static_cast<float>(i) / static_cast<float>(flameCount);
        flame->Host().Translate(ToVec3(DirectionOf(angle) * radius));
        for (ParticleSystem* fire : flame->fires) {
            // Measured from the bottle, not from the flame just shifted.
            fire->Host().SetPosition2D(Host().Position2D() + DirectionOf(angle) * radius);
            fire->Host().SetLocalScale(scale);
            angle += 360.0f / FlameEffect::FireCount;
        }
        flame->Light(_duration);
    }
}

void BoomStickBulletInstance::StartFlame() {
    SpawnFlameVFX();
    SetColliderEnabled(true);
    StartRoutine(Burn());
}

void BoomStickBulletInstance::SpawnFlameVFX() {
    if (FlameEffect* flame = TakeFlame())
        flame->Light(_duration);
}

Routine BoomStickBulletInstance::Burn() {
    const TimeService& time = Services::Get<TimeService>();
    puddle->SetEnabled(true);
    for (float elapsed = 0; elapsed < _duration; elapsed += time.DeltaTime()) {
        // OutBack swells slightly past full size before it settles.
        puddle->Host().SetLocalScale(Eased(Ease::OutBack, Clamp01(elapsed / PuddleFadeSeconds)));
        // Stays opaque until the last quarter second: with duration 3, alpha is 0.5 at 2.875 s.
        puddle->color.a = Clamp01((_duration - elapsed) / PuddleFadeSeconds);
        co_await NextFrame();
    }
    // Empties the lists, so the undelayed return inside DestroyBulletInstance finds nothing and
    // can't cut this delay short.
    ReturnFlames(FlameReturnDelay);
    DestroyBulletInstance();
}

void BoomStickBulletInstance::DestroyBulletInstance() {
    // A bottle destroyed before its burn ends may still hold flames, which go back at once.
    ReturnFlames(0);
    Bullet::DestroyBulletInstance();
}

FlameEffect* BoomStickBulletInstance::TakeFlame() {
    Game::PooledObject* entry = _flameVFXPool.Acquire();
    if (!entry)
        return nullptr;
    // The two lists grow together: the entry is what the pool takes back, the flame is what gets
    // moved and stopped.
    _flameEntries.emplace_back(entry);
    FlameEffect* flame = _spawnedFlameVFXs.emplace_back(entry->gameObj->Get<FlameEffect>());
    flame->Reset(Host().Position2D());
    return flame;
}

void BoomStickBulletInstance::ReturnFlames(float delay) {
    for (FlameEffect* flame : _spawnedFlameVFXs)
        flame->Stop();
    for (Game::PooledObject* entry : _flameEntries)
        _flameVFXPool.Get()->Return(entry, delay);
    // Clearing this list also ends MoveFlameVFX.
    _spawnedFlameVFXs.clear();
    _flameEntries.clear();
}

void HellfireRingBulletInstance::StartMove(Vec2 target, float speed, float duration) {
    BoomStickBulletInstance::StartMove(target, speed, duration);
    // A weapon at (0, 0) and a target at (0, 4) give (0, -1). Move waits at least one frame before
    // landing, so this is set before the flames use it.
    _directionToCenter = Normalized(Weapon->Host().Position2D() - target);
}

void HellfireRingBulletInstance::SpawnFlameVFX() {
    BoomStickBulletInstance::SpawnFlameVFX();
    StartRoutine(MoveFlameVFX());
}

Routine HellfireRingBulletInstance::MoveFlameVFX() {
    const TimeService& time = Services::Get<TimeService>();
    while (!_spawnedFlameVFXs.empty()) {
        // The list includes the explosion's flames, so they slide along too.
        for (FlameEffect* flame : _spawnedFlameVFXs)
            flame->Host().Translate(ToVec3(_directionToCenter * Speed * time.DeltaTime()));
        co_await NextFrame();
    }
}

} // namespace Game
