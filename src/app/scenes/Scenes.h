#pragma once

#include "core/Prelude.h"

// The three scenes. Each builder makes its scene's objects under the root; they wake together when it returns.
namespace Game {

void BuildInitScene(SceneObject& root);
void BuildMainMenuScene(SceneObject& root);
void BuildGameScene(SceneObject& root);

} // namespace Game
