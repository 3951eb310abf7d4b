#pragma once

#include "core/Prelude.h"

namespace Game {

// For the start-up scene: the stages and the modal window, which last for the rest of the launch.
void AddLastingFlow(SceneObject& root);
// For every scene.
void AddRunRules(SceneObject& root);
// For the game scene: its bootstrap, the registry of its panels, and the screens from the HUD to the run's end.
void AddRunFlow(SceneObject& root);

} // namespace Game
