/*
 * Fires a weapon's volleys from a coroutine. The first Upgrade initializes the weapon, and Attack
 * restarts AttackLoop, which starts a volley, waits for it to end and then sits out the cooldown.
 * AimAndShootAllProjectiles picks the targets once for a volley and sends each shot through
 * ShootBullet, which takes a bullet from the pool, adds sound and muzzle effect and sets it
 * moving.
 */
#include "combat/weapons/ProjectileWeapon.h"

#include "combat/weapons/WeaponExtension.h"
#include "combat/weapons/objects/Bullet.h"
#include "core/OrrowinLogger.h"
#include "core/pools/PoolManager.h"
#include "platform/physics/Rigidbody.h"

namespace Game {

void ProjectileWeapon::Initialize() {
    Weapon::Initialize();
    _targetingStrategy = WeaponExtension::GetWeaponTargetingStrategy(Data ? Data->targetingStrategy : "");
}

int ProjectileWeapon::Upgrade() {
    // The exchange returns the old flag, so Initialize runs on the first upgrade alone. AttackLoop
    // waits for the same flag, because LookForTargets uses the strategy made in Initialize without
    // a check.
    if (!std::exchange(_isInitialized, true))
        Initialize();
    const int level = Weapon::Upgrade();
    if (level > MaxLevel())
        OrrowinLogger::LogWarning(fmt::format("Weapon {} does not have a level {}", EnumName(Type), level));
    return level;
}

void ProjectileWeapon::Attack() {
    if (!IsWeaponEquipped)
        return;
    StopAttack();
    RestartAttackRoutine(AttackLoop());
}

void ProjectileWeapon::StopAttack() {
    _attackRoutine.Stop();
}

Routine ProjectileWeapon::AttackLoop() {
    const TimeService& time = Services::Get<TimeService>();
    // Never in the frame of the call, so that several restarts in a row fire one volley.
    do
        co_await NextFrame();
    while (!PoolManager::Instance()->IsReady() || !_isInitialized || time.IsPaused.Value());

    // Read once for the whole loop, so a changed cooldown counts from the next Attack. The shot
    // interval is read again for each volley.
    const float cooldown = Cooldown();
    while (IsWeaponEquipped) {
        // Started as a routine of its own, which is what lets the volley outlive a stop of the
        // attack loop.
        _volley = StartRoutine(AimAndShootAllProjectiles(Level().projectileInterval));
        co_await _volley;
        // The cooldown begins after the wait that follows the last shot. Three shots at 0.1
        // seconds and a cooldown of 1 put 0.3 + 1 = 1.3 seconds between the starts of two volleys.
        co_await WaitForSecondsGameplay(cooldown);
        while (time.IsPaused.Value()) // a cooldown of zero is over even in a pause
            co_await NextFrame();
    }
    FinishAttack();
}

Routine ProjectileWeapon::AimAndShootAllProjectiles(float interval) {
    const auto targets = LookForTargets(EnemySearchRadius, ToInt(Level().amount));
    // The check for empty targets also guards the modulo below against zero. An amount of 2.5
    // fires shots 0, 1 and 2, and two targets are then aimed at in the order 0, 1, 0.
    for (int i = 0; !targets.empty() && HasShot(i); ++i) {
        // The target points stay as they were at the start of the volley, but the direction
        // follows the weapon as it moves.
        const Vec2 direction = DirectionTo(targets[i % targets.size()]);
        ShootBullet(MuzzleToward(direction), direction);
        co_await WaitForSecondsGameplay(interval);
    }
}

IWeaponTargetingStrategy::Points ProjectileWeapon::LookForTargets(float radius, int amount) const {
    if (!CharacterOwner)
        return {};
    return _targetingStrategy->LookForTargets(*CharacterOwner, radius, amount);
}

void ProjectileWeapon::ShootBullet(Vec2 spawnPosition, Vec2 direction) {
    Bullet* bullet = SpawnBullet(spawnPosition);
    if (!bullet)
        return;
    if (PlayAudioOnShoot)
        PlayWeaponAudio();
    SpawnVFX(spawnPosition, direction);
    MoveBullet(*bullet, direction);
}

Bullet* ProjectileWeapon::SpawnBullet(Vec2 position) {
    WeaponInstance* instance = SpawnWeaponInstance(position);
    return instance ? instance->As<Bullet>() : nullptr;
}

void ProjectileWeapon::MoveBullet(Bullet& bullet, Vec2 direction) {
    bullet.Host().SetRotation(AngleOf(direction));
    if (Rigidbody* body = bullet.Body())
        body->SetVelocity(direction * Speed() * SpeedMultiplier);
}

void ProjectileWeapon::OnBulletInstanceDestroy(Bullet&, PooledObject* pooledObject) {
    Pool()->Return(pooledObject);
}

// A kind without a muzzle effect is warned of at every shot, and its missing pool once.
IPoolController* ProjectileWeapon::VFXPool() {
    const std::optional<VFXType> effect = WeaponExtension::GetWeaponVFX(Type);
    // A found pool is kept. While there is none, each call looks again, so one that appears later
    // is still picked up.
    if (!_vfxPool && effect)
        _vfxPool = PoolManager::Instance()->GetPool(EnumName(*effect));
    if (!_vfxPool && !std::exchange(_isVFXPoolWarningSendBefore, true))
        OrrowinLogger::LogWarning("VFX pool not found for weapon " + EnumName(Type));
    return _vfxPool;
}

SceneObject* ProjectileWeapon::ShowVFX(Vec2 position) {
    IPoolController* pool = VFXPool();
    PooledObject* effect = pool ? pool->Acquire() : nullptr;
    if (!effect)
        return nullptr;
    effect->gameObj->SetPosition(ToVec3(position));
    effect->gameObj->SetActive(true);
    SceneObject* object = effect->gameObj;
    // The lower bound keeps the effect up for at least one physics step when VFXReturnTime is
    // zero.
    pool->Return(effect, std::max(VFXReturnTime, Clock::FixedDeltaTime));
    return object;
}

void ProjectileWeapon::SpawnVFX(Vec2 spawnPosition, Vec2 direction) {
    if (SceneObject* effect = ShowVFX(spawnPosition)) {
        effect->SetParent(&Host());
        effect->SetRotation(AngleOf(direction));
    }
}

} // namespace Game
