/*
 * Finds the icon for an item name in the sprite list, or for a weapon kind by way of the sprite
 * name in its first level row.
 */
#include "combat/weapons/ScriptableWeaponConfig.h"

#include "combat/weapons/WeaponManager.h"
#include "core/OrrowinLogger.h"

namespace Game {

Sprite ScriptableWeaponConfig::GetSprite(std::string_view itemName) const {
    // When a key occurs twice, the first entry wins.
    const auto entry = std::ranges::find(weaponSpritesList, itemName, &ItemSpriteEntry::key);
    if (entry != weaponSpritesList.end())
        return entry->value;
    OrrowinLogger::LogWarning(fmt::format("Sprite not found for item: {}", itemName));
    return {};
}

Sprite ScriptableWeaponConfig::GetSprite(WeaponType type) const {
    const WeaponData* data = WeaponManager::Instance()->GetWeaponData(type);
    // Calling front() on an empty list is undefined, hence the second check.
    if (data && !data->levels.empty())
        return GetSprite(data->levels.front().sprite);
    OrrowinLogger::LogWarning("WeaponData not found for weaponType: " + EnumName(type));
    return {};
}

} // namespace Game
