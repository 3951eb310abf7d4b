#pragma once

#include <string>
#include <vector>

#include "combat/pickups/CollectibleType.h"
#include "enemies/EnemyType.h"
#include "platform/storage/JsonFields.h"
#include "platform/tween/Curve.h"

namespace Game {

struct PowerUpSprites {
    PowerUpType powerUpType{};
    std::string sprite{};

    JSON_FIELDS(powerUpType, sprite)
};

struct EnemyCollectibleData {
    CollectibleType collectibleType{};
    std::vector<EnemyType> enemyTypes{};

    JSON_FIELDS(collectibleType, enemyTypes)
};

struct CollectibleValueData {
    CollectibleType Type{};
    int Value = 0;
};

// A gem's weight in each GemDropRateType.
struct CollectibleRateData {
    Game::CollectibleType CollectibleType{};
    float ValueWeight = 0, Mode1Weight = 0, Mode2Weight = 0, Mode3Weight = 0;
};

struct PowerUpRateData {
    Game::PowerUpType PowerUpType{};
    float Weight = 0;
};

struct ChestRateData {
    Game::ChestType ChestType{};
    float Weight = 0;
};

// How pick-ups drop and fly, from config/collectibles.json.
struct ScriptableCollectiblesConfig {
    float FlyToPlayerTime = 0;        // seconds
    Platform::Curve FlyToPlayerCurve; // progress of that flight, over 0 to 1
    float FlyToPlayerMagnetSpeed = 0; // top speed of a magnet's pull, units a second
    int MaximumGemCount = 0;          // with this many on the ground, further drops feed the red gem
    float GemDropRate = 0;            // percent of kills
    std::vector<Game::PowerUpSprites> PowerUpSprites;
    std::vector<Game::EnemyCollectibleData> EnemyCollectibleData;
    int EliteGemDropCount = 0;

    // These come from the game database, at the start of every run.
    std::vector<CollectibleValueData> CollectibleValues;
    std::vector<CollectibleRateData> GemRates;
    std::vector<PowerUpRateData> PowerUpRates;
    std::vector<ChestRateData> ChestRates;

    JSON_FIELDS(FlyToPlayerTime, FlyToPlayerCurve, FlyToPlayerMagnetSpeed, MaximumGemCount, GemDropRate, PowerUpSprites,
                EnemyCollectibleData, EliteGemDropCount)
};

} // namespace Game
