#pragma once

#include <string_view>

// Opens things up in the player's save. Each also queues the menu's announcement, unless it was open already. None of
// them writes the save.
namespace Game::Unlocks {

inline constexpr std::string_view Spire = "sacredspire";
inline constexpr std::string_view Clara = "clara";

void UnlockStage(std::string_view id);
void UnlockFeature(std::string_view id);
void UnlockCharacter(std::string_view id);

// For testers: all that the first victory opens, announced again even if it was open.
void ReplayFirstVictory();

} // namespace Game::Unlocks
