/*
 * Keeps a ring of pooled bullets parented to the character, rebuilt on each upgrade and placed in
 * LateUpdate from the game clock. The two weapons share the ring and differ in their volleys: the
 * spurs switch colliders and scale in a cycle, while the grips just turn colliders on. The spurs'
 * tweens set _isDisappeared, which spawning and placing read.
 */
#include "combat/weapons/kinds/OrbitWeapons.h"

#include "combat/weapons/ScriptableWeaponConfig.h"
#include "combat/weapons/WeaponManager.h"
#include "combat/weapons/objects/OrbitingInstance.h"
#include "core/OrrowinLogger.h"
#include "core/pools/IPoolController.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tweens.h"

namespace Game {

int OrbitWeapon::Upgrade() {
    const int level = ProjectileWeapon::Upgrade();
    IsWeaponEquipped = true;
    // The old ring goes back first, because the spacing is worked out from the size of _instances.
    // Attack comes last, as its volley acts on the new ring.
    ClearInstances();
    CreateInstances();
    Attack();
    return level;
}

void OrbitWeapon::ClearInstances() {
    for (const OrbitingInstance* instance : _instances)
        if (instance)
            Pool()->Return(instance->PooledObject);
    _instances.clear();
}

void OrbitWeapon::CreateInstances() {
    for (int i = 0; HasShot(i) && i < MaxInstances; ++i) {
        Bullet* bullet = SpawnBullet(Origin());
        OrbitingInstance* instance = bullet ? bullet->As<OrbitingInstance>() : nullptr;
        // A failed spawn leaves a smaller ring, still evenly spaced.
        if (!instance) {
            OrrowinLogger::LogError(fmt::format("Couldn't spawn bullet instance for {}.", _name));
            break;
        }
        instance->Host().SetParent(&Host(), /*keepWorldTransform=*/false);
        // Instances made while the ring is shrunk start at zero, and the next volley grows them.
        instance->Host().SetLocalScale(_isDisappeared ? 0 : Level().scale);
        _instances.emplace_back(instance);
    }
    // Places the instances before their trails play, so the trails don't start at the spawn point.
    RotateInstances();
    for (const OrbitingInstance* instance : _instances)
        instance->trailParticle->Play();
}

void OrbitWeapon::LateUpdate() {
    if (IsWeaponEquipped && !_isDisappeared)
        RotateInstances();
}

void OrbitWeapon::RotateInstances() {
    constexpr float Depth = -0.5f;
    const float time = Services::Get<TimeService>().Time();
    // At speed 2 the ring turns 300 degrees a second. After half a second, four instances stand at
    // 150, 240, 330 and 420 degrees.
    float angle = time * Speed() * DegreesPerSpeed;
    for (const OrbitingInstance* instance : _instances) {
        instance->Host().SetLocalPosition(ToVec3(DirectionOf(angle) * Area(), Depth));
        instance->Host().SetLocalRotation(time * instance->spinSpeed);
        angle += 360 / static_cast<float>(_instances.size());
    }
}

void OrbitWeapon::ToggleCollisionCheck(bool isOn) {
    if (_instances.empty())
        OrrowinLogger::LogError(fmt::format("{} instances are null or empty. Can't toggle collision check.", _name));
    for (OrbitingInstance* instance : _instances)
        instance->SetColliderEnabled(isOn);
}

void OrbitWeapon::OnCharacterRevive() {
    if (Status != WeaponStatus::Normal)
        return;
    Attack();
    for (const OrbitingInstance* instance : _instances)
        instance->trailParticle->Play();
}

void WeaponBlessedSpurs::StopAttack() {
    OrbitWeapon::StopAttack();
    _volley.Stop(); // it would switch off the next cycle's spurs
    // In any other status the spurs stay in the ring for a later Attack.
    if (Status == WeaponStatus::Evolution)
        ClearInstances();
}

Routine WeaponBlessedSpurs::AimAndShootAllProjectiles(float) {
    // An upgrade or a revival may have broken into a fade.
    for (const OrbitingInstance* spur : _instances)
        GrowInstance(spur->Host(), 0);
    ToggleCollisionCheck(true);
    PlayWeaponAudio();
    co_await WaitForSecondsGameplay(Duration());

    for (const OrbitingInstance* spur : _instances)
        FadeInstance(spur->Host());
    co_await WaitForSecondsGameplay(FadeDuration());
    // The colliders stay off until the next volley starts.
    ToggleCollisionCheck(false);
    co_await WaitForSecondsGameplay(FadeDuration());
}

float WeaponBlessedSpurs::FadeDuration() const {
    return WeaponManager::Instance()->Config().BlessedSpursFadeDuration;
}

void WeaponBlessedSpurs::FadeInstance(SceneObject& spur) {
    // The earlier tween goes first, or two would write the same scale.
    Tweens::Kill(spur);
    Tweens::Scale(spur, 0, FadeDuration()).SetEase(Ease::InQuad).LinkTo(this).OnComplete([this, &spur] {
        // The first spur to finish already halts the whole ring.
        _isDisappeared = true;
        GrowInstance(spur, Cooldown());
    });
}

void WeaponBlessedSpurs::GrowInstance(SceneObject& spur, float delay) {
    Tweens::Kill(spur);
    // Cleared when the growth starts, not when it is scheduled, so the orbit rests through the
    // delay.
    Tweens::Scale(spur, Level().scale, FadeDuration()).SetDelay(delay).LinkTo(this).OnStart([this] {
        _isDisappeared = false;
    });
}

Routine WeaponTemporalGrips::AimAndShootAllProjectiles(float) {
    // This weapon never turns its colliders off, so there is nothing to time.
    ToggleCollisionCheck(true);
    co_await NextFrame();
}

} // namespace Game
