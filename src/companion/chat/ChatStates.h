#pragma once

#include "flow/ui/RunStates.h"

namespace Game::ChatStates {

// One of the run's menus: the revive offer or an end screen takes its place.
inline constexpr Platform::UIState Chat{"AICOChat", RunStates::Pause.layer};
// Lies over the victory screen, and leads on to the main menu.
inline constexpr Platform::UIState EndGame{"AICOChatEndGame"};

} // namespace Game::ChatStates
