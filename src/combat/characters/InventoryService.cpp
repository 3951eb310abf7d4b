/*
 * Maps character ids to inventories, and each inventory maps a weapon type to one weapon. Calls
 * for an unknown id log a warning and carry on. A std::map leaves its entries in place when others
 * come or go, so a reference to one inventory survives changes to the rest.
 */
#include "combat/characters/InventoryService.h"

#include "combat/weapons/Weapon.h"
#include "core/OrrowinLogger.h"

namespace Game {

Inventory& InventoryService::CreateInventory(int characterId) {
    // For an id already in use, try_emplace changes nothing, and the caller gets the existing
    // inventory with its weapons.
    const auto [entry, isNew] = Inventories.try_emplace(characterId);
    if (!isNew)
        OrrowinLogger::LogWarning(fmt::format("Inventory already exists for player {}", characterId));
    return entry->second;
}

void InventoryService::RemoveInventory(int characterId) {
    if (FindOrWarn(characterId))
        Inventories.erase(characterId);
}

void InventoryService::AddWeapon(int characterId, Weapon& weapon) {
    if (Inventory* inventory = FindOrWarn(characterId)) {
        // A second weapon of the same type is not taken in: emplace keeps the first until
        // RemoveWeapon erases it.
        inventory->weapons.emplace(weapon.Type, weapon);
        return;
    }
    OrrowinLogger::LogWarning(fmt::format("Creating new Inventory for player {}", characterId));
    CreateInventory(characterId);
}

void InventoryService::RemoveWeapon(int characterId, const Weapon& weapon) {
    // Erases by type alone, whichever weapon object is stored under it.
    if (Inventory* inventory = FindOrWarn(characterId))
        inventory->weapons.erase(weapon.Type);
}

Inventory* InventoryService::FindOrWarn(int characterId) {
    if (const auto entry = Inventories.find(characterId); entry != Inventories.end())
        return &entry->second;
    OrrowinLogger::LogWarning(fmt::format("Inventory does not exist for player {}", characterId));
    return nullptr;
}

} // namespace Game
