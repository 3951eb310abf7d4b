#pragma once

#include "combat/weapons/Weapon.h"

namespace Game {

// An item that never attacks. Each level's row holds the whole bonus, which replaces that of the level before.
class PassiveWeapon : public Weapon {
public:
    void StopAttack() override {}

    int Upgrade() override {
        Weapon::Upgrade();
        IsWeaponEquipped = true;
        HandleUpgrade();
        MarkAsUpgraded();
        return CurrentLevel;
    }

protected:
    // Applies the new level.
    virtual void HandleUpgrade() = 0;
    // Sets the item's flag in the PlayerService.
    virtual void MarkAsUpgraded() = 0;
};

} // namespace Game
