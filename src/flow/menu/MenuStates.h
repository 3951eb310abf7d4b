#pragma once

#include "platform/ui/UIState.h"

// The UI states of the main menu.
namespace Game::MenuStates {

// The pages behind the tabs, which replace each other.
inline constexpr Platform::UIState Shop{"Shop", "MenuPage"}, Stages{"Stages", "MenuPage"}, Spire{"Spire", "MenuPage"};

// The popups over them.
inline constexpr Platform::UIState FeatureUnlock{"FeatureUnlock"}, StageUnlock{"StageUnlock"};
inline constexpr Platform::UIState CharacterUnlock{"CharacterUnlock"}, CharacterUnlock3{"CharacterUnlock3"};
inline constexpr Platform::UIState GoalClaim{"GoalClaim"}, Settings{"Settings"};
inline constexpr Platform::UIState Popups[]{FeatureUnlock,    StageUnlock, CharacterUnlock,
                                            CharacterUnlock3, GoalClaim,   Settings};

} // namespace Game::MenuStates
