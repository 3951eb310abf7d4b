#pragma once

#include "core/Prelude.h"

namespace Game {

// With its tutorial.
void BuildLevelUpScreen(SceneObject& root);

} // namespace Game
