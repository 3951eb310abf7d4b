/*
 * Creates the managers of enemies, levels and waves on one object, and those of movement on
 * another. AddEnemies is the way in and calls AddMovement last. The path's line lives beside the
 * PathDrawer, which is given a reference to it.
 */
#include "app/features/EnemiesSetup.h"

#include "app/ui/Theme.h"
#include "enemies/EnemyManager.h"
#include "enemies/pathfinding/MovementManager.h"
#include "enemies/pathfinding/PathDisplay.h"
#include "enemies/pathfinding/PathDrawer.h"
#include "enemies/waves/EnemyWaveExtraModeManager.h"
#include "enemies/waves/LevelManager.h"
#include "flow/ui/RunStates.h"
#include "platform/render/LineRenderer.h"

namespace Game {
namespace {

void AddMovement(SceneObject& root) {
    SceneObject& movement = root.CreateChild("Movement");
    movement.Add<MovementManager>();
    movement.Add<PathDisplay>();

    auto& line = movement.Add<LineRenderer>();
    line.startWidth = line.endWidth = 0.25f;
    line.startColor = line.endColor = Theme::Gold;
    // The line starts disabled, so nothing is drawn until it is switched on through the
    // PathDrawer's reference.
    line.SetEnabled(false);
    movement.Add<PathDrawer>().lineRenderer = line;
}

} // namespace

void AddEnemies(SceneObject& root) {
    SceneObject& enemies = root.CreateChild("Enemies");
    enemies.Add<EnemyManager>().bossWarningUIState = RunStates::Warning;
    enemies.Add<LevelManager>();
    enemies.Add<EnemyWaveExtraModeManager>();
    AddMovement(root);
}

} // namespace Game
