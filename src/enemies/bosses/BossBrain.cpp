/*
 * Carries out, from inside the states of the boss's brain, the step that EnemyBossEntity has
 * chosen. Entering a state looks up the entity beside the brain. The chase state then walks it
 * towards the player in each update, while the attack state reads currentSequenceType and draws a
 * weapon, drives a special attack or stops the weapons.
 */
#include "enemies/bosses/BossBrain.h"

#include "combat/weapons/Weapon.h"
#include "combat/weapons/WeaponsHandler.h"
#include "enemies/bosses/EnemyBossController.h"
#include "enemies/bosses/EnemyBossEntity.h"
#include "enemies/bosses/EnemyBossStates.h"
#include "enemies/bosses/SpecialAttacksHandler.h"
#include "platform/animation/Animator.h"

namespace Game {

void BossState::OnStateEnter(Animator& brain) {
    _entity = brain.Host().Get<EnemyBossEntity>();
}

void BossChaseState::OnStateEnter(Animator& brain) {
    BossState::OnStateEnter(brain);
    _entity->visualAnimator->SetBool(EnemyBossStates::IsMoving, true);
}

void BossChaseState::OnStateUpdate(Animator&) {
    // MoveTo turns the sprite through the entity's controller, which is not set before Initialize.
    if (_entity->IsInitialized)
        _entity->MoveTo(_entity->CurrentPlayerPosition);
}

void BossAttackState::OnStateUpdate(Animator& brain) {
    switch (_entity->currentSequenceType) {
    case EnemyBossSequenceType::WeaponAttack:
        DrawWeapon();
        brain.SetTrigger(EnemyBossStates::Run);
        break;
    case EnemyBossSequenceType::SpecialAttack:
        StopWeapons();
        // Each call advances the attack by one frame, so it is repeated in every update. The stay
        // ends when the entity's loop switches the step to Attack, which sets the Run trigger.
        if (auto* attack =
                _entity->controller->specialAttacksHandler->GetSpecialAttack(_entity->currentSpecialAttackType))
            attack->Attack();
        break;
    case EnemyBossSequenceType::Attack:
        StopWeapons();
        brain.SetTrigger(EnemyBossStates::Run);
        break;
    default: break;
    }
}

// From its first level on, a weapon fires by itself.
void BossAttackState::DrawWeapon() {
    const EnemyBossController& boss = *_entity->controller;
    Weapon* weapon = boss.weaponsHandlerHandler->GetWeapon(
        boss.enemyType == EnemyType::Boss_InfernalSheriff ? WeaponType::SacredBoomStick : WeaponType::FlameTorch);
    // A weapon that is no longer Inactive is left alone, so repeated WeaponAttack steps do not
    // keep raising its level.
    if (weapon && weapon->Status == WeaponStatus::Inactive) {
        _activeWeapons.emplace_back(weapon);
        weapon->Upgrade();
    }
}

void BossAttackState::StopWeapons() {
    for (Weapon* weapon : _activeWeapons)
        weapon->StopAttack();
}

} // namespace Game
