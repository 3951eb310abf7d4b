#pragma once

#include "core/Prelude.h"

namespace Game {

// The notice that progress is not being saved, above every screen of every scene.
void BuildSaveNoticeScreen(SceneObject& root);

} // namespace Game
