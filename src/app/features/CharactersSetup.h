#pragma once

#include "core/Prelude.h"

namespace Game {

// The player, the camera that follows him, the combat effects and the sound of a run.
void AddCharacters(SceneObject& root);

} // namespace Game
