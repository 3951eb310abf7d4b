/*
 * Decides what a stage boss does next and gives its brain the means to do it. StartSequence picks
 * one endless loop by the kind of boss; the loop sets currentSequenceType and triggers the brain,
 * whose states read that field and call back into MoveTo or the attacks. The player's position
 * arrives by subscription and is kept for chasing and aiming. Initialize must run before
 * StartSequence, which reads the controller.
 */
#include "enemies/bosses/EnemyBossEntity.h"

#include "combat/characters/PlayerService.h"
#include "core/assets/ConfigMap.h"
#include "core/time/WaitForSecondsGameplay.h"
#include "enemies/bosses/EnemyBossController.h"
#include "enemies/bosses/EnemyBossStates.h"
#include "enemies/bosses/SpecialAttacksHandler.h"
#include "flow/meta/TutorialService.h"
#include "platform/animation/Animator.h"
#include "platform/render/SpriteRenderer.h"

namespace Game {

void EnemyBossEntity::Awake() {
    Services::Get<PlayerService>().PlayerPosition.Subscribe(this, [this](Vec2 now) { CurrentPlayerPosition = now; });
}

void EnemyBossEntity::OnEnable() {
    Services::Get<TimeService>().IsPaused.Subscribe(this, &EnemyBossEntity::OnPauseChanged);
    Services::Get<TutorialService>().SetPlayedTutorial(TutorialStep::BOSS_BATTLE_START);
}

void EnemyBossEntity::OnDisable() {
    Services::Get<TimeService>().IsPaused.Unsubscribe(this);
}

void EnemyBossEntity::OnPauseChanged(bool isPaused) {
    // Animators run at a speed of their own, so both are halted by hand; MoveTo goes by the
    // TimeService's delta instead.
    brainAnimator->SetSpeed(isPaused ? 0 : 1);
    visualAnimator->SetSpeed(isPaused ? 0 : 1);
}

void EnemyBossEntity::Initialize(EnemyBossController& body, const ScriptableEnemyBossSequenceData* sequenceData,
                                 float speed) {
    controller = body;
    SequenceData = sequenceData;
    Speed = Vec2(speed);
    for (const auto& [type, attack] : body.specialAttacksHandler->SpecialAttacks)
        attack->Initialize(Speed);
    // Set last, because the chase state takes it as leave to call MoveTo, which needs the
    // controller and Speed.
    IsInitialized = true;
}

void EnemyBossEntity::StartSequence() {
    currentSequenceIndex = 0;
    if (!_loop.IsRunning())
        _loop = StartRoutine(controller->enemyType == EnemyType::Boss_InfernalSheriff ? WeaponLoop() : ChargeLoop());
}

Routine EnemyBossEntity::ChargeLoop() {
    const auto hasArrived = [this] { return visualAnimator->GetBool(EnemyBossStates::IsAttackFinished); };
    while (true) {
        BeginStep(EnemyBossSequenceType::SpecialAttack);
        // The flag is still up from the last charge until this one starts its wind-up.
        while (hasArrived())
            co_await NextFrame();
        // The charge raises the flag when it arrives or runs out of time, so a blocked dash does
        // not hold up the loop.
        while (!hasArrived())
            co_await NextFrame();
        // This step sends the brain back to running, so the boss chases the player during the
        // cooldown.
        BeginStep(EnemyBossSequenceType::Attack);
        co_await WaitForSecondsGameplay(ConfigMap::enemyBossConfig->BossSpecialAttackCooldown);
    }
}

Routine EnemyBossEntity::WeaponLoop() {
    while (true) {
        // The first step draws the weapon. Later ones find it drawn and pass straight back to the
        // chase.
        BeginStep(EnemyBossSequenceType::WeaponAttack);
        co_await WaitForSecondsGameplay(ConfigMap::enemyBossConfig->BossSpecialAttackCooldown);
    }
}

void EnemyBossEntity::BeginStep(EnemyBossSequenceType type) {
    // The type is written before the trigger, so the attack state finds the new step when it
    // looks.
    currentSequenceType = type;
    brainAnimator->SetTrigger(EnemyBossStates::Attack);
}

void EnemyBossEntity::ToggleBrain(bool value) {
    brainAnimator->SetEnabled(value);
}

void EnemyBossEntity::MoveTo(Vec2 target) {
    const Vec2 direction = Normalized(target - Host().Position2D());
    // At speed 3 along direction (0.6, 0.8), a frame of 0.02 seconds moves the boss by (0.036,
    // 0.048), which is 0.06 units.
    Host().Translate(ToVec3(direction * Speed * Services::Get<TimeService>().DeltaTime()));
    UpdateSpriteDirection(target);
}

void EnemyBossEntity::UpdateSpriteDirection(Vec2 target) {
    // A target straight above or below keeps the present facing.
    if (const float x = Host().Position().x; target.x != x)
        controller->spriteRenderer->flipX = target.x < x;
}

} // namespace Game
