/*
 * Declares the builder of the popup for the pause state.
 */
#pragma once

#include "core/Prelude.h"

namespace Game {

void BuildPauseScreen(SceneObject& scene);

} // namespace Game
