#pragma once

#include "core/Prelude.h"
#include "platform/ui/UIState.h"

namespace Game {

class UIAICOSelection;

// For the game scene. It shows while `state` is active; confirming sets `nextState`, which should displace that.
UIAICOSelection& BuildCompanionPickerScreen(SceneObject& root, UIState state, UIState nextState);

} // namespace Game
