#pragma once

#include "core/Prelude.h"
#include "enemies/DamageType.h"

namespace Game {

class EnemyBase;

// Reports the end of the movement tutorial, and every victory over a stage's boss.
class SingularLevelCompletionManager : public Component {
public:
    void Awake() override { StartRoutine(WatchTutorial()); }
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine WatchTutorial();
    void BossKilled(EnemyBase& boss, DamageType type, Vec3 position);
};

} // namespace Game
