/*
 * Carries a bullet from its pool through one life and back. Initialize readies and activates it,
 * then starts the lifespan routine, while trigger contacts deal damage and use up pierce. Both
 * ways of ending meet in DestroyBulletInstance, whose flag IsBulletDestroyed also blocks further
 * hits until the next Initialize.
 */
#include "combat/weapons/objects/Bullet.h"

#include "combat/characters/ICharacter.h"
#include "combat/weapons/ProjectileWeapon.h"
#include "combat/weapons/WeaponManager.h"
#include "combat/weapons/objects/BulletParticleTrail.h"
#include "core/Layers.h"
#include "core/pools/IPoolController.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tweens.h"

namespace Game {

void Bullet::SetWeapon(Game::Weapon& weapon) {
    WeaponInstance::SetWeapon(weapon);
    // Asked through the virtual setters, so a kind can refuse: PiercingBullet keeps its flag false
    // whatever is passed here.
    SetUsingPierce(true);
    SetUsingLifespan(true);
}

void Bullet::Initialize(Game::Weapon& weapon, Vec2 position) {
    SetWeapon(weapon);
    Host().SetPosition(ToVec3(position));
    Host().SetLocalScale(weapon.Level().scale);
    IsBulletDestroyed = false;
    damageType = weapon.GetDamageType();
    // Must come before the trail starts, since the trail stops following a bullet that it finds
    // inactive.
    Host().SetActive(true);
    if (_trailParticle)
        _trailParticle->Play(*this);
    if (IsUsingLifespan)
        StartRoutine(Expire());
}

float Bullet::Lifespan() const {
    return WeaponManager::Instance()->BulletLifespan;
}

Routine Bullet::Expire() {
    co_await WaitForSecondsGameplay(Lifespan());
    DestroyBulletInstance();
}

void Bullet::SetFromEnemy(bool isFromEnemy) {
    IsFromEnemy = isFromEnemy;
    Host().layer = isFromEnemy ? Layers::EnemyShot : Layers::Shot;
}

void Bullet::DestroyBulletInstance() {
    // A last hit and the end of the lifespan may both call this; the second call must not return
    // the object to the pool again.
    if (std::exchange(IsBulletDestroyed, true))
        return;
    // The pool's next user may be on the other side, so neither the flag nor the layer may outlast
    // this life.
    SetFromEnemy(false);
    if (ProjectileWeapon* shooter = Weapon ? Weapon->As<ProjectileWeapon>() : nullptr)
        shooter->OnBulletInstanceDestroy(*this, PooledObject);
    else if (IPoolController* pool = Host().GetInParents<IPoolController>()) // it has outlived its shooter
        pool->Return(PooledObject);
}

void Bullet::OnTriggerStay(Collider& other) {
    if (!IsBulletDestroyed && (IsFromEnemy ? TryHitCharacter(other) : TryHitEnemy(other, damageType)))
        OnBulletHit();
}

bool Bullet::TryHitCharacter(const Collider& other) {
    ICharacter* character = other.Host().Get<ICharacter>();
    if (!character && other.Host().Parent())
        character = other.Host().Parent()->Get<ICharacter>();
    // The cooldown is asked last because a false answer already starts it, which would waste the
    // hit if there were no character or weapon.
    if (!character || !Weapon || IsEnemyInHitCooldown(character->Id()))
        return false;
    bool isCritical = false;
    character->TakeDamage(Weapon->GetDamageValue(isCritical));
    return true;
}

void Bullet::OnBulletHit() {
    // A count of 1 ends at the first hit, and 3 at the third. With pierce off the count is left
    // alone.
    if (IsUsingPierce && --PierceCount <= 0)
        DestroyBulletInstance();
}

Tween Bullet::Spin(SceneObject& picture, float period) {
    picture.SetLocalRotation(0);
    return Tweens::Rotate(picture, -360, period)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::Forever, LoopType::Incremental)
        .SetClock(TweenClock::Game);
}

} // namespace Game
