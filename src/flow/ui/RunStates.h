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

inline constexpr int Warning = 90, Hud = 100, Banter = 150, MoveHint = 200, Chest = 280, LevelUp = 300, Intro = 320;
inline constexpr int Menu = 340, Chat = 360, Debug = 380;

} // namespace RunOrder

} // namespace Game
