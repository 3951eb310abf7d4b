/*
 * Keeps a stage boss's health, health bar and death. Initialize fills in the body, then hands the
 * attacks their owners and starts up the entity. Damage goes through EnemyBase, and the overrides
 * here add the bar, the flash and the boss events. KillEnemy shuts down the brain and the attacks
 * at once, but the killed event waits until DeathThroes has run its course.
 */
#include "enemies/bosses/EnemyBossController.h"

#include <climits>

#include "combat/camera/CameraManager.h"
#include "combat/characters/PlayerManager.h"
#include "combat/effects/EffectManager.h"
#include "core/assets/ConfigMap.h"
#include "core/time/WaitForSecondsGameplay.h"
#include "enemies/EnemyEvents.h"
#include "enemies/EnemyExtensions.h"
#include "enemies/EnemyVisualData.h"
#include "enemies/bosses/EnemyBossEntity.h"
#include "enemies/bosses/EnemyBossStates.h"
#include "enemies/bosses/SpecialAttacksHandler.h"
#include "enemies/waves/EnemyWave.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "services/analytics/AnalyticsService.h"

namespace Game {
namespace {

constexpr float BarFlashSeconds = 0.1f; // each way
constexpr float CorpseMass = 1e7f;
constexpr float DeathShakeStrength = 0.1f, DeathShakeSeconds = 2.5f;

} // namespace

// The radius, player transform and swarm direction go unused here; the size comes from the wave's
// EnemySize.
void EnemyBossController::Initialize(const EnemyWave& wave, EnemyType newEnemyType, Vec3 position, float speed,
                                     int newHealth, int newDamage, float, SceneObject*, std::optional<Vec3>) {
    id = Random::Range(0, INT_MAX);
    SetWave(wave);
    Host().SetPosition(position);
    enemyType = newEnemyType;
    startHealth = health = newHealth;
    damage = newDamage;
    IsDead = false;
    healthBar->fillAmount = 1;

    Host().SetLocalScale(wave.EnemySize);
    spriteRenderer->SetSprite(EnemyExtensions::GetEnemyVisualData(enemyType).asset);
    if (enemyBossEntity) {
        const ScriptableEnemyBossSequenceData* sequenceData = ConfigMap::enemyBossConfig->GetSequenceData(enemyType);
        // The owners go in before the entity's Initialize, which in turn initializes every attack
        // with the boss's speed.
        specialAttacksHandler->SetOwner(*this);
        specialAttacksHandler->SetOwnerEntity(*enemyBossEntity);
        enemyBossEntity->Initialize(*this, sequenceData, speed);
    }

    Services::Get<AnalyticsService>().TrackFinalBossStart();
    PlayerManager::Instance()->FightingFinalBoss = true;
}

void EnemyBossController::ChangeHealth(int increment) {
    EnemyBase::ChangeHealth(increment);
    // The fill is the share of startHealth that is left: 250 of 1000 gives 0.25.
    healthBar->fillAmount = InverseLerp(0, static_cast<float>(startHealth), static_cast<float>(health));
}

void EnemyBossController::GiveDamage(int takenDamage, DamageType damageType, Vec3 direction) {
    EnemyBase::GiveDamage(takenDamage, damageType, direction);
    EnemyEvents::OnEnemyBossTakeDamage.Invoke(*this, takenDamage, direction);
    FlashHealthBar();
}

void EnemyBossController::FlashHealthBar() {
    Image& flash = *healthHitEffect;
    flash.fillAmount = healthBar->fillAmount;
    // A hit during an earlier flash would otherwise leave two tweens writing the same alpha.
    Tweens::Kill(flash);
    Tweens::To(flash, 0.0f, 1.0f, BarFlashSeconds, [&flash](float alpha) {
        // The two yoyo loops take alpha from 0 to 1 and back in 0.2 seconds, so the flash ends
        // invisible.
        flash.color.a = alpha;
    }).SetLoops(2, LoopType::Yoyo);
}

void EnemyBossController::KillEnemy(DamageType, Vec3) {
    // Further killing blows stop here, so the death sequence and its event run once.
    if (std::exchange(IsDead, true))
        return;
    if (auto* body = Host().Get<Rigidbody>())
        body->SetMass(CorpseMass);
    // The brain goes off before the attacks are stopped, because a charge that was still being
    // driven in its wind-up would switch its aiming line back on.
    enemyBossEntity->ToggleBrain(false);
    for (const auto& [type, attack] : specialAttacksHandler->SpecialAttacks)
        attack->StopAttack();
    visualAnimator->SetBool(EnemyBossStates::IsDead, true);
    PlayerManager::Instance()->FightingFinalBoss = false;
    StartTask(DeathThroes());
}

// Keeps its own time: a camera that is already shaking refuses a second shake, and would never call back.
Task<> EnemyBossController::DeathThroes() {
    CameraManager::Instance()->StartShaking(DeathShakeStrength, DeathShakeSeconds);
    co_await WaitForSecondsGameplay(DeathShakeSeconds);
    EffectManager::Instance()->StartLoopBloodSplatter(Pos());
    // Listeners get a fixed damage type and a zero direction, whatever the last blow was, since
    // KillEnemy ignores both of its arguments.
    EnemyEvents::OnEnemyBossKilled.Invoke(*this, DamageType::WeaponPlayer, Vec3(0));
}

void EnemyBossController::OnCollisionStay(Collider& other) {
    // Contact is reported again and again while the bodies touch, so damage goes through
    // _hitCooldown with playerHitCooldown as its interval.
    _hitCooldown.Touch(other.Host(), damage, playerHitCooldown);
}

} // namespace Game
