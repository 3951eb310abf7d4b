#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "combat/weapons/WeaponType.h"

// The fixed facts about each kind of weapon.
namespace Game::WeaponExtension {

// Empty for a value that is no kind.
std::string GetWeaponIDWithType(WeaponType type);
// Letter case matters.
std::optional<WeaponType> GetWeaponType(std::string_view id);

bool IsEvo(WeaponType type);
// The items that only raise a stat.
bool IsPassive(WeaponType type);

} // namespace Game::WeaponExtension
