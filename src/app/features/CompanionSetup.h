#pragma once

#include "core/Prelude.h"

namespace Game {

// The game scene's CompanionManager with the characters that it chooses from, and the testers' views of her mind.
void AddCompanion(SceneObject& root);

} // namespace Game
