#pragma once

#include "core/Prelude.h"

namespace Game {

// The card that stands in for a rewarded video. It lasts for the rest of the launch.
void BuildHouseAdScreen(SceneObject& root);

} // namespace Game
