#pragma once

#include "core/Prelude.h"

namespace Game {

// The companion's greeting to a new player, in the words of content/text/intro.json.
void BuildIntroScreen(SceneObject& scene);

} // namespace Game
