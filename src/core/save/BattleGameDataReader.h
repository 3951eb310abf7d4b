#pragma once

#include "core/save/BattleGameData.h"

namespace Game {

// A stored run, read as far as a run can start from it. Each cell that does not read, or holds what no run can, takes
// the default that lets the run start and loses least, and is described in `odd`. Throws JsonError where no run can
// start: the text does not parse as the record, lacks a field that every version of it has held, names no stage, or
// has no living player.
BattleGameData ReadBattleGameData(std::string_view text, std::vector<std::string>& odd);

} // namespace Game
