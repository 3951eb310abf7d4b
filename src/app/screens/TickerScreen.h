#pragma once

#include "core/Prelude.h"

namespace Game {

// The ticker under the HUD, and its chat button.
void BuildTickerScreen(SceneObject& scene);

} // namespace Game
