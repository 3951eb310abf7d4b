#pragma once

#include "core/Prelude.h"

namespace Game {

// The joystick, the health bars, the counters along the top, and the hint that teaches a new player to walk.
void BuildHudScreen(SceneObject& scene);

} // namespace Game
