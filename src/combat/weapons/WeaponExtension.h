#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "combat/effects/VFXType.h"
#include "combat/weapons/WeaponType.h"

namespace Game {
class IWeaponTargetingStrategy;
}

// The fixed facts about each kind of weapon.
namespace Game::WeaponExtension {

// Empty for a value that is no kind.
std::string GetWeaponIDWithType(WeaponType type);
// Letter case matters.
std::optional<WeaponType> GetWeaponType(std::string_view id);

bool IsEvo(WeaponType type);
// The items that only raise a stat.
bool IsPassive(WeaponType type);

// The effect of a shot. Warns of a kind that has none.
std::optional<VFXType> GetWeaponVFX(WeaponType type);
// By the class's name; any other text gives SelfOrNone.
std::unique_ptr<IWeaponTargetingStrategy> GetWeaponTargetingStrategy(std::string_view name);

} // namespace Game::WeaponExtension
