#pragma once

#include "core/Prelude.h"

namespace Game {

class UICharacterSelection;

// The hero picker, for a screen that lets the player choose.
UICharacterSelection& BuildCharacterSelectionScreen(SceneObject& parent);

} // namespace Game
