#pragma once

#include "combat/pickups/CollectiblesInLevelData.h"
#include "core/Prelude.h"
#include "data/GameDatabase.h"

namespace Game {

struct ScriptableCollectiblesConfig;

// Turns the game database's two pick-up tables into drop rates, values and placement groups.
class CollectibleLoaderService : public Service {
public:
    // Replaces the rates and values of the configuration in ConfigMap. A row of an unknown category is skipped with a
    // warning; a sheet without rows throws.
    ScriptableCollectiblesConfig& ParseCollectiblesConfig(const CollectibleData& rawData) const;

    // Groups keep the order of their first rows. A row that repeats a group's type and subtype replaces the earlier.
    CollectiblesInLevelData
    ParseCollectibleLevelData(const std::vector<std::optional<CollectibleSpawnDataUnfolded>>& rawData) const;
};

namespace CollectiblesConfigLogger {
void LogCollectiblesConfig(const ScriptableCollectiblesConfig* config);
}

} // namespace Game
