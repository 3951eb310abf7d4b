#pragma once

#include <map>

#include "enemies/EnemyType.h"
#include "enemies/EnemyVisualData.h"

namespace Game {

// The tuning of all enemies, from config/enemies.json. Distances are world units.
struct ScriptableEnemyConfig {
    float AgentRadius = 0.85f; // of every enemy's collider
    float SpawnRadius = 35;    // from a character, for rows that name no radius and for enemies that fell behind
    float Mass = 100;
    float FollowSpeed = 2;
    float SwarmSpeed = 10;
    float BossWarningDuration = 4; // seconds of engine time from the warning to the boss
    std::map<EnemyType, EnemyVisualData> EnemySpriteLibraryData{};

    JSON_FIELDS(AgentRadius, SpawnRadius, Mass, FollowSpeed, SwarmSpeed, BossWarningDuration, EnemySpriteLibraryData)
};

} // namespace Game
