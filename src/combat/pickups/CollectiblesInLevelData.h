#pragma once

#include <string>
#include <vector>

namespace Game {

// One of the things that a position of a group may get.
struct CollectibleSpawnItemData {
    std::string Type{};    // a CollectibleType
    std::string SubType{}; // a PowerUpType or a ChestType
    int Value = 0;
    int Weight = 0;
};

// Positions along a spiral around the start, each filled by a weighted draw among the items.
struct CollectibleSpawnData {
    int Id = 0;
    int Amount = 0;         // positions to fill
    float SpaceBetween = 0; // step of the spiral, in world units
    std::vector<CollectibleSpawnItemData> Items{};
};

// What lies on the map when a level starts.
struct CollectiblesInLevelData {
    std::vector<CollectibleSpawnData> SpawnData{};
};

} // namespace Game
