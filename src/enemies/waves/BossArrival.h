#pragma once

#include "core/Prelude.h"
#include "enemies/EnemyType.h"

namespace Game {

class EnemyBossController;

struct EnemyWave;

// Sounds the warning, rings the player with fire and makes the boss, which stays hidden until the warning is over.
// None when the kind has no boss to make.
EnemyBossController* StartBossArrival(const EnemyWave& row, EnemyType kind, float radius, SceneObject& player);

} // namespace Game
