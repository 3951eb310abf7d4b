#pragma once

#include "core/Prelude.h"

namespace Game {

// All that lets the companion talk during a run: banter, voice, ticker, chat and speech bubbles.
void AddTalk(SceneObject& root);

} // namespace Game
