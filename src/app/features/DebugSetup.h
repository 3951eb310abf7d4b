#pragma once

#include "core/Prelude.h"

namespace Game {

// For the start-up scene: the options window, which outlasts it.
void AddDebugOptions(SceneObject& root);
// For the game scene: the debug panel, its zones and the frame-rate display.
void AddDebugTools(SceneObject& root);

} // namespace Game
