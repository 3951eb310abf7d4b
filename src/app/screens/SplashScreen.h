#pragma once

#include "core/Prelude.h"

namespace Game {

// What shows during start-up. Its backdrop and logo lie exactly under the loading cover's, which fades in over it.
void BuildSplashScreen(SceneObject& root);

} // namespace Game
