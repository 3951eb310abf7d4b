#pragma once

#include <vector>

#include "combat/pickups/CollectiblesInLevelData.h"
#include "combat/weapons/WeaponData.h"
#include "data/rendering/GameRenderSettings.h"
#include "enemies/waves/LevelData.h"

namespace Game {

struct ScriptableCollectiblesConfig;

// What one run takes from the game database. It does not change during the run and lives until the next run's load.
// A part that could not be loaded is empty.
struct GameDataInstance {
    Game::LevelData LevelData; // the waves of the chosen stage
    Game::WeaponDataMap WeaponDataMap;
    Game::GameRenderSettings GameRenderSettings;
    std::vector<int> LevelingData; // experience needed to complete each level, from level 0
    ScriptableCollectiblesConfig* CollectiblesConfig = nullptr; // the one in ConfigMap, with this run's rates
    Game::CollectiblesInLevelData CollectiblesInLevelData;
};

} // namespace Game
