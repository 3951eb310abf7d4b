#pragma once

#include "platform/ui/UIState.h"

// The UI states of the game scene, and how its screens are stacked.
namespace Game {

namespace RunStates {

// Plain play and the level-up screen replace each other. The HUD shows behind both.
inline constexpr Platform::UIState Gameplay{"Gameplay", "Play"}, LevelUp{"LevelUp", "Play"};
// Only one of these menus is ever up.
inline constexpr Platform::UIState Pause{"Pause", "RunMenu"}, Revive{"Revive", "RunMenu"};
inline constexpr Platform::UIState Defeat{"Defeat", "RunMenu"}, Victory{"Victory", "RunMenu"};
// These displace nothing, so a warning cannot close a choice that the player has yet to make.
inline constexpr Platform::UIState Warning{"Warning"}, Intro{"Intro"}, Debug{"Debug"};

} // namespace RunStates

// Sorting orders of the canvases, back to front.
namespace RunOrder {

inline constexpr int Warning = 5, Hud = 10, Banter = 15, MoveHint = 20, Chest = 30, LevelUp = 40, Intro = 50;
inline constexpr int Menu = 60, Chat = 70, Debug = 80;

} // namespace RunOrder

} // namespace Game
