#pragma once

#include <string_view>

#include "enemies/waves/LevelData.h"

namespace Game {

// Reads a level from a spreadsheet's CSV export: a line of titles, then a row to a line, with the sixteen columns from
// Time to GemDropRate. Empty lines are skipped. A short line, or a number that does not read, is logged and fails the
// whole sheet with std::invalid_argument.
LevelData ParseCSVToLevelData(std::string_view csv);

} // namespace Game
