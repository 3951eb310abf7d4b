#pragma once

#include <vector>

#include "flow/meta/MicroAchievement.h"

namespace Game {

// What the menu shows of one stage.
struct LevelInfData {
    std::string LevelName;                      // as the player reads it
    std::string LevelSprite, LevelSpriteLocked; // sprite names; the menu takes them from the stage's illustration
    ScriptableMicroAchievement MicroAchievement5, MicroAchievement10, MicroAchievement15;

    JSON_FIELDS(LevelName, MicroAchievement5, MicroAchievement10, MicroAchievement15)
};

// config/stage-goals.json, by stage index.
struct LevelInfoData {
    std::vector<LevelInfData> levelDataList;

    JSON_FIELDS(levelDataList)
};

} // namespace Game
