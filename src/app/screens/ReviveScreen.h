/*
 * Declares the builder of the popup for the revive state.
 */
#pragma once

#include "core/Prelude.h"

namespace Game {

void BuildReviveScreen(SceneObject& scene);

} // namespace Game
