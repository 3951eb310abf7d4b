#pragma once

#include "core/Prelude.h"

namespace Game {

// The testers' panel, which the HUD's debug row opens.
void BuildDebugScreen(SceneObject& scene);

} // namespace Game
