/*
 * Multiplies a row's health, damage and speed by the stage's factors as they stand at the call:
 * health 100 under a factor of 1.5 gives 150. A stage manager must already exist.
 */
#pragma once

#include "enemies/waves/EnemyWave.h"
#include "flow/meta/StageManager.h"

namespace Game {

// A row's numbers under the factors of the running stage.
struct EnemyStrength {
    int health = 0;
    int damage = 0;
    float speed = 0;

    static EnemyStrength Of(const EnemyWave& row) {
        const StageManager& stage = *StageManager::Instance();
        return {.health = ToInt(stage.GetStageEnemyHealthFactor() * static_cast<float>(row.EnemyHealth)),
                .damage = ToInt(stage.GetStageEnemyAttackFactor() * static_cast<float>(row.EnemyDamage)),
                .speed = stage.GetStageEnemySpeedFactor() * row.EnemySpeed};
    }
};

} // namespace Game
