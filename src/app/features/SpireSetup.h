#pragma once

#include "core/Prelude.h"

namespace Game {

// The permanent upgrades. Add them before whatever reads their bonuses.
void AddSpire(SceneObject& root);

} // namespace Game
