#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "combat/weapons/WeaponData.h"
#include "combat/weapons/WeaponDataUnfolded.h"

// Gets the spreadsheet's weapon rows into shape: fills in blank cells, then folds the rows into weapons.
namespace Game::WeaponLoader {

// Gives the blank cells under the table `root` their defaults, so that the document can be read; it serves the wave
// rows too. Throws JsonError when the text is not a JSON object.
std::string CleanJSON(std::string_view json, std::string_view root);

// Rows of unknown weapons are left out. Of two rows for one level the later wins, in the place of the earlier.
WeaponDataMap LoadWeaponsDataFromRemoteConfig(const std::vector<WeaponDataUnfolded>& data);

// Takes one row for each weapon and level. Levels keep the order of their rows.
WeaponDataMap FinishParsing(const std::vector<WeaponDataUnfolded>& weaponDataPerLevel);

} // namespace Game::WeaponLoader
