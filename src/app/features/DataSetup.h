#pragma once

#include "core/Prelude.h"

namespace Game {

// For the start-up scene: the managers of game data, device and configuration, the downloaders, the forced-update
// check and the no-internet panel. All of them last for the rest of the launch.
void AddGameData(SceneObject& root);

} // namespace Game
