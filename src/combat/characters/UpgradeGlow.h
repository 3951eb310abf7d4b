#pragma once

#include "core/Prelude.h"

namespace Game {

// Lights the glow of a character who has just taken an upgrade, for the first few seconds after play goes on.
void ShowUpgradeGlow(SceneObject& glow);

} // namespace Game
