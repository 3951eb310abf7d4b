#pragma once

#include <map>
#include <vector>

#include "core/Prelude.h"
#include "platform/storage/JsonFields.h"

namespace Game {

// The names are the keys in the save.
NAMED_ENUM(SpireType, Health, Attack, Heal);

// One track of the spire. Everybody owns level 0, whose value is 0.
struct SpireDataInstance {
    SpireType type = SpireType::Health;
    int BaseValue = 0;         // only shown, never used in play
    std::vector<float> values; // the bonus that each level adds
    std::vector<float> prices; // soft currency, for each level
    int currentLevel = 0;
    float accumValue = 0; // the bonus of all the levels owned

    // Both log a level outside the data, and give 0.
    float GetValueAtLevel(int lvl) const;
    float GetPriceAtLevel(int lvl) const;
    const std::vector<float>& GetValues() const { return values; }
    bool HasMoreLevelToPurchase() const { return currentLevel < std::ssize(values) - 1; }

    JSON_FIELDS(type, BaseValue, values, prices, currentLevel, accumValue)
};

// The three tracks: config/spire.json.
struct SpireData {
    SpireDataInstance health, attack, heal;

    std::map<SpireType, SpireDataInstance*> GetAllInstances();
    // Counts each track's starting level too.
    int GetTotalLevel() const { return health.currentLevel + attack.currentLevel + heal.currentLevel + 3; }

    JSON_FIELDS(health, attack, heal)
};

} // namespace Game
