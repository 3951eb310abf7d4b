#pragma once

#include "combat/weapons/Weapon.h"
#include "combat/weapons/objects/WeaponItem.h"

namespace Game {

// A weapon that keeps objects on its owner in place of shooting.
class NonProjectileWeapon : public Weapon {
protected:
    // Null when the pool has none, or none of that class.
    template <std::derived_from<WeaponItem> T = WeaponItem>
    T* SpawnWeaponItem(Vec2 position) {
        WeaponInstance* instance = SpawnWeaponInstance(position);
        return instance ? instance->As<T>() : nullptr;
    }
};

} // namespace Game
