/*
 * Renews an enemy's target in a loop driven by the controller's steps: Think chooses a target and
 * starts the timer, and Step calls Think again once that has run out. Initialize must come first,
 * since choosing a target uses the strategy and the movement that it stores.
 */
#include "enemies/EnemyBrains.h"

#include "combat/characters/CharacterService.h"
#include "core/time/TimeService.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyMovement.h"
#include "enemies/strategies/IEnemyAttackStrategy.h"

namespace Game {

void EnemyBrains::Initialize(EnemyController& enemyController, EnemyMovement& enemyMovement,
                             const IEnemyAttackStrategy& attackStrategy) {
    _enemyController = enemyController;
    _enemyMovement = enemyMovement;
    SetAttackStrategy(attackStrategy);
    // Clears what a former life of this pooled object left running, as Think starts no timer when
    // health is 0 or less.
    _nextChoice.Stop();
    Think(Services::Get<TimeService>().Time());
}

void EnemyBrains::Think(float now) {
    if (_enemyController->health <= 0)
        return;
    ChooseTarget();
    _nextChoice.Start(now, CheckTargetInterval);
}

void EnemyBrains::ChooseTarget() {
    const auto& characters = Services::Get<CharacterService>().Characters;
    _enemyMovement->SetTarget(
        _currentAttackStrategy->ChooseTarget({characters.begin(), characters.end()}, *_enemyMovement));
}

} // namespace Game
