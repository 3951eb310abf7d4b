#pragma once

#include "core/Prelude.h"
#include "enemies/EnemyType.h"

namespace Game {

struct EnemyWave;

// Sounds the warning, rings the player with fire and makes the boss, which stays hidden until the warning is over.
// False when the kind has no boss to make.
bool StartBossArrival(const EnemyWave& row, EnemyType kind, float radius, SceneObject& player);

} // namespace Game
