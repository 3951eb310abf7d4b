#pragma once

#include "core/Prelude.h"

namespace Game {

// For the start-up scene: the start-up sequence, scene transitions with their cover, the start screen and the house ad.
// All of them last for the rest of the launch.
void AddStartup(SceneObject& root);

// For the game scene: the attribution milestones of play.
void AddMilestones(SceneObject& root);

} // namespace Game
