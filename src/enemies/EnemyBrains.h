#pragma once

#include "core/Prelude.h"
#include "enemies/GameTimer.h"

namespace Game {

class EnemyController;
class EnemyMovement;
class IEnemyAttackStrategy;

// Asks the enemy's strategy for a target, at once and then twice a second of game time, and hands it to the movement.
class EnemyBrains final : public Component {
public:
    static constexpr float CheckTargetInterval = 0.5f;

    // A strategy must outlast the enemy's life.
    void Initialize(EnemyController& enemyController, EnemyMovement& enemyMovement,
                    const IEnemyAttackStrategy& attackStrategy);
    // From the next choice on.
    void SetAttackStrategy(const IEnemyAttackStrategy& attackStrategy) { _currentAttackStrategy = &attackStrategy; }
    void ChooseTarget();

    // For the controller, in each physics step.
    void Step(float now) {
        if (_nextChoice.Expires(now))
            Think(now);
    }

private:
    void Think(float now);

    GameTimer _nextChoice;
    Ref<EnemyController> _enemyController;
    Ref<EnemyMovement> _enemyMovement;
    const IEnemyAttackStrategy* _currentAttackStrategy = nullptr;
};

} // namespace Game
