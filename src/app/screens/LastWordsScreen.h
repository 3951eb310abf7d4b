#pragma once

#include "core/Prelude.h"

namespace Game {

// The companion's speech bubbles under the victory and defeat panels.
void BuildLastWordsScreens(SceneObject& scene);

} // namespace Game
