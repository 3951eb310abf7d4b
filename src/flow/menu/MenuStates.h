#pragma once

#include "platform/ui/UIState.h"

// The UI states of the main menu.
namespace Game::MenuStates {

// The pages behind the tabs, which replace each other.
inline constexpr Platform::UIState Shop{"Shop", "MenuPage"}, Stages{"Stages", "MenuPage"}, Spire{"Spire", "MenuPage"};
// The plainer stage picker, which the menu's layout can put behind the stages tab, and the spire that its switch opens
// over it.
inline constexpr Platform::UIState Levels{"Levels", "MenuPage"}, SpireOverLevels{"SpireOverLevels"};

// The popups over them.
inline constexpr Platform::UIState FeatureUnlock{"FeatureUnlock"}, StageUnlock{"StageUnlock"};
inline constexpr Platform::UIState CharacterUnlock{"CharacterUnlock"}, CharacterUnlock3{"CharacterUnlock3"};
inline constexpr Platform::UIState GoalClaim{"GoalClaim"};
inline constexpr Platform::UIState Popups[]{FeatureUnlock, StageUnlock, CharacterUnlock, CharacterUnlock3, GoalClaim};

} // namespace Game::MenuStates
