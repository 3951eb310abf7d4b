/*
 * Takes an enemy from its first wound back to the pool. GiveDamage lowers the health and calls
 * KillEnemy when none is left; KillEnemy announces the death, ends the fight and lets the body
 * fade, while Despawn skips both the signal and the fade. IsDead guards these paths against
 * running twice, and stays set in the pool until a new life clears it.
 */
#include "enemies/EnemyBase.h"

#include "combat/effects/SpriteFlash.h"
#include "core/pools/PoolItem.h"
#include "enemies/EnemyBrains.h"
#include "enemies/EnemyEvents.h"
#include "enemies/EnemyManager.h"
#include "enemies/EnemyMovement.h"
#include "enemies/EnemyVisuals.h"
#include "enemies/waves/EnemyWave.h"
#include "platform/physics/Collider.h"

#include <limits>

namespace Game {
namespace {

constexpr float DeathThrowSpeed = 3;

template <class T>
void FillFrom(const SceneObject& object, Ref<T>& part) {
    // A part that is already assigned is kept; the search covers only the empty ones.
    if (!part)
        part = object.GetInChildren<T>();
}

} // namespace

void EnemyBase::Awake() {
    FillFrom(Host(), enemyVisuals);
    FillFrom(Host(), enemyMovement);
    FillFrom(Host(), enemyBrains);
    FillFrom(Host(), poolItem);
    FillFrom(Host(), spriteFlash);
    FillFrom(Host(), myCollider2D);
}

const EnemyWave& EnemyBase::Wave() const {
    static const EnemyWave none;
    return _wave ? *_wave : none;
}

IPoolController* EnemyBase::Pool() const {
    return EnemyManager::Instance()->Pool();
}

void EnemyBase::ChangeHealth(int increment) {
    // The sum is made in double, which holds every int exactly. As an int, a health of -2 with a
    // change of -2147483647 would overflow.
    if (!IsDead)
        health = ToInt(static_cast<double>(health) + increment);
}

void EnemyBase::GiveDamage(int takenDamage, DamageType damageType, Vec3 direction) {
    if (IsDead)
        return;
    ChangeHealth(-std::max(takenDamage, -std::numeric_limits<int>::max())); // the least int has no negation
    if (spriteFlash)
        spriteFlash->Flash();
    EnemyManager::Instance()->CountDamage(takenDamage, damageType);
    if (health <= 0)
        KillEnemy(damageType, direction);
}

void EnemyBase::KillEnemy(DamageType damageType, Vec3 direction) {
    // The flag is set before the signal goes out, so a listener that hits or kills this enemy
    // again returns at once and causes no second death.
    if (std::exchange(IsDead, true))
        return;
    EnemyEvents::OnEnemyDeath.Invoke(*this, damageType, direction);
    LeaveTheFight();
    if (enemyMovement)
        enemyMovement->ForcePush(Normalized(direction) * DeathThrowSpeed);
    FadeAway();
}

void EnemyBase::Despawn() {
    if (std::exchange(IsDead, true))
        return;
    LeaveTheFight();
    if (spriteFlash)
        spriteFlash->Flash();
    ReturnToPool();
}

void EnemyBase::Push(Vec2 force) {
    if (enemyMovement)
        enemyMovement->Push(ToVec3(force));
}

void EnemyBase::LeaveTheFight() {
    EnemyManager::Instance()->RemoveEnemyController(*this);
    if (myCollider2D)
        myCollider2D->SetEnabled(false);
}

void EnemyBase::FadeAway() {
    // The callback keeps a plain pointer to this enemy, so the object must exist until the
    // animation is over. Without visuals nothing would call back, hence the direct return.
    if (enemyVisuals)
        enemyVisuals->DieAnimation([this] { ReturnToPool(); });
    else
        ReturnToPool();
}

void EnemyBase::ReturnToPool() {
    IsDead = true; // also after a natural death: whoever still holds it must not kill it in the pool
    // The signal is emptied before it is called, so a second return cannot hand the object back
    // twice. With no signal set, the object is just switched off.
    if (const std::function<void()> giveBack = std::exchange(PooledObjectDestroySignal, nullptr))
        giveBack();
    Host().SetActive(false);
}

} // namespace Game
