#pragma once

#include "core/Prelude.h"
#include "platform/ui/UIState.h"

namespace Game {

class UICharacterSelection;

// The hero picker. It shows while `state` is active, and its close button clears that.
UICharacterSelection& BuildCharacterSelectionScreen(SceneObject& parent, UIState state);

} // namespace Game
