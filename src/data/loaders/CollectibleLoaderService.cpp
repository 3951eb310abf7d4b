/*
 * Parses the two pick-up tables. The configuration parser empties four lists of the shared object
 * in ConfigMap and refills them, with each row's Type choosing the list and its Category the enum
 * value. The placement parser first reduces repeated rows to one, then gathers the remaining ones
 * by Id into groups. A separate logger prints a configuration to the console.
 */
#include "data/loaders/CollectibleLoaderService.h"

#include <algorithm>
#include <map>

#include "combat/pickups/ScriptableCollectiblesConfig.h"
#include "core/OrrowinLogger.h"
#include "core/assets/ConfigMap.h"
#include "data/Tables.h"
#include "platform/storage/Json.h"

namespace Game {
namespace {

using PlacementRow = CollectibleSpawnDataUnfolded;

// The caller names the enum, because the Category column holds values of different enums depending
// on the row's Type. Letter case is ignored, and a name the enum lacks gives nothing.
template <NamedEnum Kind>
std::optional<Kind> CategoryOf(const CollectibleDataValues& row) {
    const std::optional<Kind> kind = ParseEnum<Kind>(row.Category, /*ignoreCase=*/true);
    if (!kind)
        OrrowinLogger::LogWarning(fmt::format("{} not found for {}", TypeName(typeid(Kind)), row.Category));
    return kind;
}

void AddRow(ScriptableCollectiblesConfig& config, const CollectibleDataValues& row) {
    // Type, unlike Category, must match exactly in lower case. A row of a type not named here adds
    // nothing and logs nothing.
    if (row.Type == "gemrate") {
        if (const auto kind = CategoryOf<CollectibleType>(row))
            config.GemRates.push_back(
                {*kind, row.Value, row.Mode1.value_or(0), row.Mode2.value_or(0), row.Mode3.value_or(0)});
    } else if (row.Type == "poweruprate") {
        if (const auto kind = CategoryOf<PowerUpType>(row))
            config.PowerUpRates.push_back({*kind, row.Value});
    } else if (row.Type == "chestrate") {
        if (const auto kind = CategoryOf<ChestType>(row))
            config.ChestRates.push_back({*kind, row.Value});
    } else if (row.Type == "collectiblevalue") {
        if (const auto kind = CategoryOf<CollectibleType>(row))
            config.CollectibleValues.push_back({*kind, ToInt(row.Value)});
    }
}

// Keeps one row for each Id, Type and SubType. The last one wins but stands where the first one
// stood: of the keys 1-a-x, 1-b-y, 1-a-x, the third overwrites the first, and two rows remain.
std::vector<PlacementRow> DistinctRows(const std::vector<std::optional<PlacementRow>>& rawData) {
    std::vector<PlacementRow> rows;
    std::map<std::string, std::size_t> places;
    bool hasEmptyRow = false;
    for (std::size_t i = 0; i < rawData.size(); ++i) {
        if (const std::optional<PlacementRow>& row = rawData[i]) {
            // rows.size() is the index a new row is about to take. For a known key try_emplace
            // leaves the stored index alone, and the row at that place is overwritten. Indexes
            // stay valid when the vector grows, which pointers into it would not.
            const auto [place, isNew] =
                places.try_emplace(fmt::format("{}-{}-{}", row->Id, row->Type, row->SubType), rows.size());
            (isNew ? rows.emplace_back() : rows[place->second]) = *row;
        } else {
            OrrowinLogger::LogError(fmt::format("Failed to parse line: {}. Error: the row is empty", i));
            hasEmptyRow = true;
        }
    }
    // A single empty row is enough to print the whole table, once, after all rows have been looked
    // at; otherwise the loop does not run.
    for (std::size_t i = 0; hasEmptyRow && i < rawData.size(); ++i)
        OrrowinLogger::Log(fmt::format("Cell {}:", ToJsonText(rawData[i])));
    return rows;
}

} // namespace

ScriptableCollectiblesConfig& CollectibleLoaderService::ParseCollectiblesConfig(const CollectibleData& rawData) const {
    if (!ConfigMap::collectiblesConfig)
        throw std::runtime_error("the collectibles configuration is not loaded");
    ScriptableCollectiblesConfig& config = *ConfigMap::collectiblesConfig;
    // Clearing first keeps a second parse from adding to the rows of the one before. Settings
    // outside these four lists, such as GemDropRate, stay as they are.
    config.GemRates.clear();
    config.PowerUpRates.clear();
    config.CollectibleValues.clear();
    config.ChestRates.clear();
    for (const CollectibleDataValues& row : Tables::Rows(rawData.data, "CollectibleData[0].data"))
        AddRow(config, row);
    return config;
}

CollectiblesInLevelData
CollectibleLoaderService::ParseCollectibleLevelData(const std::vector<std::optional<PlacementRow>>& rawData) const {
    std::vector<CollectibleSpawnData> groups;
    for (const PlacementRow& row : DistinctRows(rawData)) {
        // The search goes through the groups in order, which keeps them in the order of their
        // first rows: Ids 5, 2, 5 give group 5 with two items, then group 2 with one.
        auto group = std::ranges::find(groups, row.Id, &CollectibleSpawnData::Id);
        // Only an Id's first row sets the group's amount and spacing; those of later rows are not
        // read. The iterator is taken anew from insert because growing the vector may invalidate
        // the old one.
        if (group == groups.end())
            group = groups.insert(group, {row.Id, row.Amount, row.SpaceBetween});
        group->Items.push_back({row.Type, row.SubType, row.Value, row.Weight});
    }
    return {std::move(groups)};
}

void CollectiblesConfigLogger::LogCollectiblesConfig(const ScriptableCollectiblesConfig* config) {
    if (!config)
        return Console::Log("ScriptableCollectiblesConfig is null.");
    // The parameters are generic because the lists differ in their enum types.
    const auto logRow = [](auto type, std::string_view column, auto value) {
        Console::Log(fmt::format("Type: {}, {}: {}", EnumName(type), column, value));
    };
    Console::Log(fmt::format("Fly To Player Time: {}", config->FlyToPlayerTime));
    // Of the curve only the number of keys is printed, not their values.
    Console::Log(fmt::format("Fly To Player Curve: {} keys", config->FlyToPlayerCurve.keys.size()));
    Console::Log(fmt::format("Fly To Player Magnet Speed: {}", config->FlyToPlayerMagnetSpeed));
    Console::Log(fmt::format("Maximum Gem Count: {}", config->MaximumGemCount));
    Console::Log(fmt::format("Gem Drop Rate: {}", config->GemDropRate));
    Console::Log(fmt::format("Elite Gem Drop Count: {}", config->EliteGemDropCount));
    Console::Log("Gem Rates:");
    for (const CollectibleRateData& rate : config->GemRates) {
        logRow(rate.CollectibleType, "ValueWeight", rate.ValueWeight);
        logRow(rate.CollectibleType, "Mode1Weight", rate.Mode1Weight);
        logRow(rate.CollectibleType, "Mode2Weight", rate.Mode2Weight);
        logRow(rate.CollectibleType, "Mode3Weight", rate.Mode3Weight);
    }
    Console::Log("Power Up Rates:");
    for (const PowerUpRateData& rate : config->PowerUpRates)
        logRow(rate.PowerUpType, "Weight", rate.Weight);
    Console::Log("Collectible Values:");
    for (const CollectibleValueData& value : config->CollectibleValues)
        logRow(value.Type, "Value", value.Value);
}

} // namespace Game
