#pragma once

#include <functional>
#include <string>

#include "core/Prelude.h"
#include "platform/Forward.h"

namespace Game::UIDialogHelper {

// A typewriter, for the caller to run and to stop. What is not revealed yet is laid out but transparent, so the text
// never shifts; a literal label shows the text as it stands. It takes a step of engine time for each character and one
// more, then hands on the label's text.
Routine ShowDialog(std::string dialog, Ref<TextLabel> label, float secondsPerCharacter,
                   std::function<void(std::string)> onShowDialogFinished);

} // namespace Game::UIDialogHelper
