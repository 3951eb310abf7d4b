#pragma once

#include "core/save/BattleGameData.h"

// Carries a run between the live game scene and the record in which it is stored.
namespace Game::RunSnapshot {

BattleGameData Capture();
// All but the clock and the waves, which the level's start takes care of. The player must be initialised by now.
void Restore(const BattleGameData& run);

} // namespace Game::RunSnapshot
