#pragma once

#include "core/Prelude.h"

namespace Game {

// The AIManager and its graph, under the HUD's top row, as content/config/debug-graph.json describes them.
void BuildDebugGraphScreen(SceneObject& scene);

} // namespace Game
