#pragma once

#include "core/Prelude.h"

namespace Game {

// The game scene's managers of enemies and of the level's waves.
void AddEnemies(SceneObject& root);

} // namespace Game
