#pragma once

#include "core/Prelude.h"

namespace Game {

// The accept-or-cancel dialog. It lies over the loading cover, on which start-up asks its question.
void BuildModalScreen(SceneObject& scene);

} // namespace Game
