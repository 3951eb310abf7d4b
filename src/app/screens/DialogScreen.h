#pragma once

#include "core/Prelude.h"

namespace Game {

// The popup on which DialogService plays its scenes.
void BuildDialogScreen(SceneObject& scene);

} // namespace Game
