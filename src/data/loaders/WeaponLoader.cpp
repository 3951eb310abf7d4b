/*
 * Brings weapon rows into shape in two separate stages. CleanJSON works on text, before it is
 * decoded into typed rows, and puts defaults where cells are blank. The other functions work on
 * typed rows: LoadWeaponsDataFromRemoteConfig first reduces them to one row for each id and level,
 * then FinishParsing groups them by weapon type. FinishParsing does not look for duplicates
 * itself, so a caller that goes straight to it must have none.
 */
#include "data/loaders/WeaponLoader.h"

#include <algorithm>

#include "combat/weapons/WeaponExtension.h"
#include "platform/storage/JsonReader.h"

namespace Game::WeaponLoader {
namespace {

using Platform::Json;

// What a blank cell stands for, by column. Other columns stay blank.
const Json& BlankCellDefaults() {
    // Parsed once, at the first call, and then shared. The values have the type that the column
    // needs: a blank "Mass" turns from empty text into the number 1.
    static const Json defaults = Json::Parse(R"({
        "ID": 0, "Width": 10, "Height": 10, "Distance": 10, "Mass": 1, "Amplitude": 1, "Frequency": 1,
        "IntervalDistance": 1, "AngleFrom": 0, "AngleTo": 180, "OriginX": 0, "OriginY": 0, "PositionMode": "Relative",

        "level_baseDamage": 0, "level_amount": 0, "level_pierce": 0, "level_rarity": 0, "level_blockedByWalls": 0,
        "level_poolLimit": -1, "level_scale": 1, "level_extra": 1, "level_criticalMultiplier": 1, "level_area": 0,
        "level_speed": 0, "level_duration": 0, "level_cooldown": 0, "level_hitboxDelay": 0,
        "level_projectileInterval": 0, "level_knockback": 0, "level_chance": 0, "level_healingAmount": 0,
        "level_cooldownFactor": 0, "level_durationFactor": 0, "level_frequency": 0, "unlockLevel": 0,
        "level_description": "No description provided"
    })");
    return defaults;
}

// Takes a row or a list of rows; any other value has no cells.
void FillBlankCells(Json& rows) {
    for (std::size_t i = 0; i < rows.Size(); ++i) {
        Json& cell = rows.ValueAt(i);
        // Only empty text counts as blank; a cell that holds a space, a 0 or a null is kept.
        if (rows.IsObject() && cell.IsText() && cell.AsText().empty()) {
            if (const Json* value = BlankCellDefaults().Find(rows.KeyAt(i)))
                cell = *value;
        } else if (rows.IsObject() || cell.IsObject()) {
            // In an object the search goes down into every other value, but in a list only into
            // objects. Text or a list that sits directly in a list is therefore left alone.
            FillBlankCells(cell);
        }
    }
}

WeaponLevelData LevelOf(const WeaponDataUnfolded& row) {
    // Designated initializers must follow the order in which WeaponLevelData declares its fields,
    // so a new field has to be added at its matching place. Values that belong to the whole
    // weapon, such as name and tags, are taken over in FinishParsing.
    return {
        .level = row.level_level,
        .baseDamage = row.level_baseDamage,
        .scale = row.level_scale,
        .area = row.level_area,
        .speed = row.level_speed,
        .amount = row.level_amount,
        .pierce = row.level_pierce,
        .duration = row.level_duration,
        .cooldown = row.level_cooldown,
        .hitboxDelay = row.level_hitboxDelay,
        .projectileInterval = row.level_projectileInterval,
        .knockback = row.level_knockback,
        .rarity = row.level_rarity,
        .chance = row.level_chance,
        .unlockLevel = row.unlockLevel,
        .criticalMultiplier = row.level_criticalMultiplier,
        .extra = row.level_extra,
        .blockedByWalls = row.level_blockedByWalls,
        .sprite = row.level_sprite,
        .description = row.level_description,
        .cooldownFactor = row.level_cooldownFactor,
        .durationFactor = row.level_durationFactor,
        .frequency = row.level_frequency,
        .healingAmount = row.level_healingAmount,
    };
}

} // namespace

std::string CleanJSON(std::string_view json, std::string_view root) {
    Json document = Json::Parse(json);
    Platform::JsonReader(document).Expect(Json::Kind::Object);
    // Under `root` come sheets, and the values of each sheet object are rows or lists of rows.
    // Blank text directly in a sheet object is not replaced, because FillBlankCells looks at the
    // cells inside the value it gets. Without `root` the document keeps its content.
    if (Json* sheets = document.Find(root))
        for (Json& sheet : *sheets)
            if (sheet.IsObject())
                std::ranges::for_each(sheet, FillBlankCells);
    return document.Dump(/*indented=*/true);
}

WeaponDataMap LoadWeaponsDataFromRemoteConfig(const std::vector<WeaponDataUnfolded>& data) {
    std::vector<WeaponDataUnfolded> rows;
    // Maps id and level to an index in `rows`. An index stays valid when the vector grows, where a
    // pointer to an element would not.
    std::map<std::pair<std::string, int>, std::size_t> places;
    for (const WeaponDataUnfolded& row : data) {
        // For a new key, the size taken before the append is the index that the row will get. For
        // example, the rows A1, A2, A1 get the places 0, 1 and 0 again, so the third overwrites
        // the first and the result is A1, A2.
        const auto [place, isNew] = places.try_emplace({row.id, row.level_level}, rows.size());
        (isNew ? rows.emplace_back() : rows[place->second]) = row;
    }
    return FinishParsing(rows);
}

WeaponDataMap FinishParsing(const std::vector<WeaponDataUnfolded>& weaponDataPerLevel) {
    WeaponDataMap weapons;
    for (const WeaponDataUnfolded& row : weaponDataPerLevel) {
        const std::optional<WeaponType> type = WeaponExtension::GetWeaponType(row.id);
        if (!type)
            continue;
        // The fields of the weapon as a whole come from its first row, and later rows add just a
        // level. The test has to come before the first use of the index operator, which would
        // create an empty entry.
        if (!weapons.contains(*type))
            weapons[*type] = {row.id, row.name, row.tags, row.llmDescription, {}, row.evolution, row.targetingStrategy};
        weapons[*type].levels.push_back(LevelOf(row));
    }
    return weapons;
}

} // namespace Game::WeaponLoader
