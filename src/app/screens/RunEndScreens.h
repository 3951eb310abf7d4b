/*
 * Declares the builders of the victory and defeat popups.
 */
#pragma once

#include "core/Prelude.h"

namespace Game {

void BuildVictoryScreen(SceneObject& scene);
void BuildDefeatScreen(SceneObject& scene);

} // namespace Game
