#pragma once

#include "core/Prelude.h"

namespace Game {

// Always there, and transparent until a warning fades it in.
void BuildWarningScreen(SceneObject& scene);

} // namespace Game
