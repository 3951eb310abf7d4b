#pragma once

#include "core/Prelude.h"

namespace Game {

// For the start-up scene: the start-up sequence, scene transitions with their cover, and the start screen. All of them
// last for the rest of the launch.
void AddStartup(SceneObject& root);

} // namespace Game
