#pragma once

#include <string>
#include <vector>

#include "enemies/waves/EnemyWave.h"

namespace Game {

// The wave rows of one level. Their order counts: rows of equal time fire in it.
struct LevelData {
    // A level keeps no more rows than this, the first of them; a hosted one with more says so as it is read. Far more
    // than a level plays, and a row held takes 400 bytes and its longer texts, twice over (the game database's and the
    // run's).
    static constexpr std::size_t MostRows = 10'000;

    std::string sheetName{};
    std::vector<EnemyWave> Data{};

    JSON_FIELDS(sheetName, Data)
};

void ReadJson(const Platform::JsonReader& from, LevelData& level);

} // namespace Game
