// What a killed enemy leaves behind.
#include "combat/pickups/CollectibleController.h"
#include "combat/pickups/CollectibleManager.h"
#include "combat/pickups/ScriptableCollectiblesConfig.h"
#include "core/OrrowinLogger.h"
#include "core/helpers/ExtensionList.h"
#include "enemies/EnemyBase.h"
#include "enemies/EnemyExtensions.h"
#include "enemies/waves/EnemyWave.h"
#include "platform/base/Text.h"

namespace Game {

void CollectibleManager::LoadDropRates() {
    const ScriptableCollectiblesConfig& config = CollectiblesConfig();
    // Emptied first, so that a second load replaces the tables instead of adding to them.
    _gemRateOptions = {};
    _powerUpRateOptions.clear();
    _chestRateOptions.clear();
    for (const CollectibleRateData& rate : config.GemRates) {
        const std::array weights{rate.ValueWeight, rate.Mode1Weight, rate.Mode2Weight, rate.Mode3Weight};
        // The weights of a row go to separate tables: a row with 60, 30, 10 and 0 enters its gem
        // with 60 in table 0, with 30 in table 1, and so on.
        for (std::size_t column = 0; column < weights.size(); ++column)
            _gemRateOptions[column].push_back({rate.CollectibleType, weights[column]});
    }
    for (const PowerUpRateData& rate : config.PowerUpRates)
        _powerUpRateOptions.push_back({rate.PowerUpType, rate.Weight});
    for (const ChestRateData& rate : config.ChestRates)
        _chestRateOptions.push_back({rate.ChestType, rate.Weight});
}

void CollectibleManager::OnEnemyKilled(EnemyBase& enemy, DamageType damageType, Vec3) {
    if (damageType == DamageType::NaturalDeath)
        return;
    // An elite leaves a chest in place of a gem, so the gem limit does not hold it back.
    if (EnemyExtensions::IsElite(enemy.enemyType, enemy.Wave()))
        SpawnChestOnKillElite(enemy.Pos());
    else
        SpawnGemCollectible(enemy.Pos(), enemy.dropRateType);
}

void CollectibleManager::SpawnChestOnKillElite(Vec3 spawnPos) {
    // The elite table weighs 85, 10 and 5, so about 10 in 100 of these chests are silver.
    SpawnCollectible(CollectibleType::Chest, spawnPos, {.chestType = GetChestDropFromEliteType(), .isDrop = true});
}

// Once the ground is full, one red gem gathers what further kills are worth, and nothing drops until it is taken.
void CollectibleManager::SpawnGemCollectible(Vec3 position, GemDropRateType dropRateType,
                                             std::optional<CollectibleType> overrideType) {
    const ScriptableCollectiblesConfig& config = CollectiblesConfig();
    // With a limit of 100, the kill that finds 100 gems places the red one at its configured
    // value. While the count stays there, the next kill adds a freshly drawn value to it.
    if (std::ssize(_activeGems) >= config.MaximumGemCount) {
        if (IsRedGemSpawned())
            _spawnedRedGemController->IncreaseValue(GetCollectibleValue(GetRandomGemType(dropRateType)));
        else
            SpawnCollectible(CollectibleType::RedGem, position);
    }
    // A forced type drops even on full ground. Otherwise the draw runs from 0 to 99, so a rate of
    // 30 passes on 0 to 29, and a red gem placed just above already blocks it.
    if (overrideType)
        SpawnCollectible(*overrideType, position);
    else if (config.GemDropRate > static_cast<float>(Random::Range(0, 100)) && !IsRedGemSpawned())
        SpawnCollectible(GetRandomGemType(dropRateType), position);
}

CollectibleType CollectibleManager::GetRandomGemType(GemDropRateType gemDropRateType) const {
    const auto column = static_cast<std::size_t>(gemDropRateType);
    // A drop rate type beyond the tables falls back to the first one.
    return Helpers::GetOptionValue(_gemRateOptions[column < _gemRateOptions.size() ? column : 0]);
}

int CollectibleManager::GetCollectibleValue(CollectibleType type) {
    const auto& values = CollectiblesConfig().CollectibleValues;
    const auto row = std::ranges::find(values, type, &CollectibleValueData::Type);
    if (row == values.end()) {
        OrrowinLogger::LogError("No value for the collectible " + EnumName(type));
        return 0;
    }
    const bool isDrawn = type == CollectibleType::GreenGem || type == CollectibleType::BlueGem;
    // Range leaves out its upper bound, so a configured 5 gives 1 plus 0 to 4, that is 1 to 5.
    return isDrawn ? 1 + Random::Range(0, row->Value) : row->Value;
}

std::optional<CollectibleType> CollectibleManager::GetCollectibleDrop(EnemyType enemyType) {
    std::vector<CollectibleType> drops;
    // An entry counts once however often it names the enemy; several entries for one enemy give
    // GetRandom more to choose from.
    for (const EnemyCollectibleData& entry : CollectiblesConfig().EnemyCollectibleData)
        if (std::ranges::count(entry.enemyTypes, enemyType) > 0)
            drops.push_back(entry.collectibleType);
    if (!drops.empty())
        return ExtensionList::GetRandom(drops);
    OrrowinLogger::LogError("Collectible Drop not found for " + EnumName(enemyType));
    return std::nullopt;
}

} // namespace Game
