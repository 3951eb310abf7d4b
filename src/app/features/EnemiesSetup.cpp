#include "app/features/EnemiesSetup.h"

#include "enemies/EnemyManager.h"
#include "enemies/pathfinding/MovementManager.h"
#include "enemies/waves/EnemyWaveExtraModeManager.h"
#include "enemies/waves/LevelManager.h"
#include "flow/ui/RunStates.h"

namespace Game {

void AddEnemies(SceneObject& root) {
    SceneObject& enemies = root.CreateChild("Enemies");
    enemies.Add<EnemyManager>().bossWarningUIState = RunStates::Warning;
    enemies.Add<LevelManager>();
    root.CreateChild("Movement").Add<MovementManager>();
    enemies.Add<EnemyWaveExtraModeManager>();
}

} // namespace Game
