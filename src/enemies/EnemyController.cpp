/*
 * Runs the lives of a pooled enemy. InitializeEnemy looks up the kind's appearance and strategy,
 * sets the values of the new life, prepares visuals, movement and brain, and announces the enemy.
 * From then on FixedUpdate steps the brain and the movement, while lasting contacts deal damage
 * through the cooldown. Death and the way back to the pool are left to EnemyBase.
 */
#include "enemies/EnemyController.h"

#include "core/pools/PoolManager.h"
#include "core/time/TimeService.h"
#include "enemies/EnemyBrains.h"
#include "enemies/EnemyEvents.h"
#include "enemies/EnemyExtensions.h"
#include "enemies/EnemyManager.h"
#include "enemies/EnemyMovement.h"
#include "enemies/EnemyVisuals.h"
#include "enemies/strategies/EnemyAttackStrategyService.h"
#include "enemies/waves/EnemyWave.h"
#include "flow/meta/StageManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace Game {
namespace {

constexpr float LightWeight = 1, HeavyWeight = 100;

// Nothing, with the error logged, when the configuration lacks the kind or its stand-in.
std::optional<StageManager::EnemySubstitute> FindLook(EnemyType kind, const EnemyWave& wave) {
    try {
        const float size = wave.EnemySize > 0 ? wave.EnemySize : 1; // never an enemy that cannot be seen
        return StageManager::Instance()->GetEnemyTypeAndScale(kind, EnemyExtensions::GetEnemyVisualData(kind), size);
    } catch (const std::out_of_range&) {
        // Nothing is logged here, because GetEnemyVisualData writes its own entry before it throws
        // again.
        return std::nullopt;
    }
}

} // namespace

void EnemyController::Awake() {
    // The override replaces the base version, so it has to call it. Otherwise parts that the
    // template leaves empty would stay empty, and InitializeEnemy uses them without a check.
    EnemyBase::Awake();
    _time = Services::Get<TimeService>();
}

bool EnemyController::InitializeEnemy(const EnemyWave& wave, EnemyType newEnemyType, int newHealth, int newDamage,
                                      SceneObject* playerTransform, std::string_view attackStrategyID, Vec3 position,
                                      float speed, float radius, std::optional<Vec3> swarmDirection) {
    // Both lookups come before any field changes, so a refused object still has IsDead as its last
    // life left it. The way back uses PooledObjectDestroySignal, which the spawner must therefore
    // set before this call.
    const auto look = FindLook(newEnemyType, wave);
    const auto* strategy = Services::Get<EnemyAttackStrategyService>().GetAttackStrategyWithID(attackStrategyID);
    if (!look || !strategy) {
        ReturnToPool();
        return false;
    }

    _manager = EnemyManager::Instance();
    id = PoolManager::Instance()->GetEnemyID();
    enemyType = newEnemyType;
    health = newHealth;
    damage = newDamage;
    // A blank or unknown drop rate falls back to Value and does not stop the spawn.
    dropRateType = ParseEnum<GemDropRateType>(wave.GemDropRate).value_or(GemDropRateType::Value);
    IsDead = false;
    SetWave(wave);

    enemyVisuals->Initialize(*look->visualData, look->scale);
    enemyMovement->Initialize(wave, *this, position, speed, radius, playerTransform,
                              EnemyExtensions::IsFlying(enemyType), swarmDirection);
    // A fixed heading holds from the start, also for an enemy whose brain never gets to choose.
    const std::optional<Vec3> heading = strategy->FixedDirection();
    if (heading)
        enemyMovement->SetDirection(*heading);
    // Written in both cases, because the pooled object may still have the setting of a former
    // life.
    enemyMovement->FollowDirection = heading.has_value();
    // Undoes LeaveTheFight, which switched the collider off at the end of the former life.
    myCollider2D->SetEnabled(true);
    // A row with a mass of 2.5 gives 2.5. A mass of 0 gives 100 for an elite or a boss and 1 for
    // others, judged by the kind that FindLook returned, which can differ from the one asked for.
    Host().Get<Rigidbody>()->SetMass(wave.Mass > 0 ? wave.Mass : DefaultWeight(wave, look->type));
    // Comes after health and movement are set: the brain chooses its first target during this
    // call, hands it to the movement, and does nothing when health is 0 or less.
    enemyBrains->Initialize(*this, *enemyMovement, *strategy);
    EnemyEvents::OnEnemyCreated.Invoke(wave, position);
    return true;
}

float EnemyController::DefaultWeight(const EnemyWave& wave, EnemyType kind) {
    const bool isHeavy = EnemyExtensions::IsElite(kind, wave) || EnemyExtensions::IsBoss(kind);
    return isHeavy ? HeavyWeight : LightWeight;
}

Vec3 EnemyController::Velocity() const {
    return enemyMovement->velocity;
}

void EnemyController::GiveDamage(int takenDamage, DamageType damageType, Vec3 direction) {
    EnemyBase::GiveDamage(takenDamage, damageType, direction);
    EnemyEvents::OnEnemyTakeDamage.Invoke(*this, takenDamage, direction);
}

void EnemyController::NaturalDeath() {
    // IsDead is not set here; it stays false during the fade until ReturnToPool sets it.
    LeaveTheFight();
    FadeAway();
}

// The only callback that an enemy costs in a step; it drives the brain and the movement.
void EnemyController::FixedUpdate() {
    // The manager is missing until the first successful InitializeEnemy, so an object that has
    // never lived does nothing.
    if (!_manager || _time->IsPaused.Value())
        return;
    const float now = _time->Time();
    // The brain goes first, so that the movement of the same step already follows a newly chosen
    // target. The interval passed on is at least 1, even if the manager holds 0 or less.
    enemyBrains->Step(now);
    enemyMovement->Step(now, std::max(1, _manager->FrameIntervalEnemyMovement));
}

void EnemyController::OnCollisionStay(Collider& other) {
    _hitCooldown.Touch(other.Host(), damage, playerHitCooldown);
}

} // namespace Game
