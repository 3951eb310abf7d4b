#pragma once

#include "core/Prelude.h"

namespace Game {

// Enters it in the UIManager under the root.
void BuildChestScreen(SceneObject& root);

} // namespace Game
