#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/UiInspector.h"

// What a player can see on the screen: the game's interface, and the debug overlay above it.
namespace Playtest {

std::vector<std::string> VisibleTexts();
bool IsTextVisible(std::string_view piece);

// The topmost visible control with that label, or with that object name after an '@'.
std::optional<Platform::ControlView> FindControl(std::string_view labelOrName);
bool CanTap(std::string_view labelOrName);

// Whether that scene is active and no transition covers it.
bool SceneTakesInput(std::string_view name);

} // namespace Playtest
