#pragma once

#include "core/Prelude.h"

namespace Game {

// The game scene's WeaponManager, and the triggers that end bullets beyond the view.
void AddWeaponRules(SceneObject& root);

} // namespace Game
