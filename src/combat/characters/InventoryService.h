#pragma once

#include <map>

#include "combat/weapons/WeaponType.h"
#include "core/Prelude.h"

namespace Game {

class Weapon;

struct Inventory {
    std::map<WeaponType, Ref<Weapon>> weapons;
};

// Keeps a record for each character, by its id, from the character's creation to its destruction. Misuse is only
// logged.
class InventoryService : public Service {
public:
    std::map<int, Inventory> Inventories;

    // Valid until it is removed.
    Inventory& CreateInventory(int characterId);
    void RemoveInventory(int characterId);
    // A missing inventory is created, and stays empty.
    void AddWeapon(int characterId, Weapon& weapon);
    void RemoveWeapon(int characterId, const Weapon& weapon);

private:
    Inventory* FindOrWarn(int characterId);
};

} // namespace Game
