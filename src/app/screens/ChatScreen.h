/*
 * Declares one builder, which takes the scene object by reference.
 */
#pragma once

#include "core/Prelude.h"

namespace Game {

void BuildChatScreen(SceneObject& scene);

} // namespace Game
