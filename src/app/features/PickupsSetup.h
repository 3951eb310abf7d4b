#pragma once

#include "core/Prelude.h"

namespace Game {

// The collectible manager, and the two screens that hand out upgrades. The UIManager must be there already.
void AddPickups(SceneObject& root);

} // namespace Game
