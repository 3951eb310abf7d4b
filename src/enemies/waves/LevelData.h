#pragma once

#include <string>
#include <vector>

#include "enemies/waves/EnemyWave.h"

namespace Game {

// The wave rows of one level. Their order counts: rows of equal time fire in it.
struct LevelData {
    std::string sheetName{};
    std::vector<EnemyWave> Data{};

    JSON_FIELDS(sheetName, Data)
};

} // namespace Game
