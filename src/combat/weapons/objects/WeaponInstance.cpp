/*
 * Turns trigger contacts into damage, a push and a hit effect. TryHitEnemy filters the contact
 * through a cooldown per target, HitEnemy chooses the direction, and OnHitEnemy applies the
 * result; subclasses may replace either of the last two. SetWeapon must run first in each life, as
 * it loads the pierce and delay and forgets earlier targets.
 */
#include "combat/weapons/objects/WeaponInstance.h"

#include "combat/effects/EffectManager.h"
#include "combat/weapons/Weapon.h"
#include "core/time/TimeService.h"
#include "enemies/EnemyBase.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace Game {

void WeaponInstance::Awake() {
    _collider = Host().Get<Collider>();
    _body = Host().Get<Rigidbody>();
}

Rigidbody* WeaponInstance::Body() const {
    return _body;
}

void WeaponInstance::SetColliderEnabled(bool enabled) {
    _collider->SetEnabled(enabled);
}

void WeaponInstance::SetWeapon(Game::Weapon& weapon) {
    Weapon = weapon;
    PierceCount = weapon.Level().pierce;
    HitBoxDelay = weapon.HitBoxDelay();
    // A pool hands out what came back last, so the next shot would pass through whoever stopped this one.
    _enemyHitCooldown.clear();
}

bool WeaponInstance::IsEnemyInHitCooldown(int id) {
    if (HitBoxDelay <= 0)
        return false;
    const auto spared = _enemyHitCooldown.find(id);
    // With a delay of 0.5, a hit at time 10 spares the target up to and including 10.5; the next
    // contact after that hits and starts a new wait.
    if (spared != _enemyHitCooldown.end() && Services::Get<TimeService>().Time() <= spared->second)
        return true;
    AddHitCooldownToEnemy(id);
    return false;
}

void WeaponInstance::AddHitCooldownToEnemy(int id) {
    _enemyHitCooldown[id] = Services::Get<TimeService>().Time() + HitBoxDelay;
}

Vec2 WeaponInstance::CollisionDirection(const EnemyBase* enemy) const {
    if (enemy)
        return Normalized(enemy->Host().Position2D() - Host().Position2D());
    return _body ? Normalized(_body->Velocity()) : Vec2(0);
}

bool WeaponInstance::TryHitEnemy(const Collider& other, DamageType damageType) {
    EnemyBase* enemy = other.Host().Get<EnemyBase>();
    // The cooldown check has to stay last, because passing it records a hit.
    if (!enemy || !Weapon || IsEnemyInHitCooldown(enemy->id))
        return false;
    HitEnemy(*enemy, damageType);
    return true;
}

void WeaponInstance::HitEnemy(EnemyBase& enemy, DamageType damageType) {
    // With a body the push goes along the flight; without one it goes from this object's centre
    // toward the enemy.
    OnHitEnemy(enemy, CollisionDirection(_body ? nullptr : &enemy), damageType);
}

void WeaponInstance::OnHitEnemy(EnemyBase& enemy, Vec2 direction, DamageType damageType) {
    // GetDamageValue sets this, so the choice of effect has to come after it.
    bool isCritical = false;
    enemy.GiveDamage(Weapon->GetDamageValue(isCritical), damageType, ToVec3(direction));
    enemy.Push(direction * Weapon->KnockBackValue());
    if (isCritical)
        EffectManager::Instance()->PlayCriticalHit(enemy.Pos());
    else
        EffectManager::Instance()->PlayHit(enemy.Pos());
}

} // namespace Game
