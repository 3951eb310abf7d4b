#pragma once

#include <map>
#include <vector>

#include "combat/weapons/WeaponType.h"
#include "core/Prelude.h"

namespace Game {

class ICharacter;
class Weapon;

// The weapons of one fighter, on an object above them. It keeps the rule of six active and six passive slots, and
// carries out upgrades and evolutions.
class WeaponsHandler : public Component {
public:
    static constexpr int SlotCount = 6;

    std::map<WeaponType, Ref<Weapon>> Weapons;
    Ref<ICharacter> Owner; // a boss's handler has none
    // The owned weapons as RefreshWeaponsInfo last found them, retired ones included.
    std::vector<Ref<Weapon>> PassiveWeapons, ActiveWeapons;
    Event<> OnWeaponUpgraded;

    // The first weapon of a kind stays.
    void RegisterWeapon(Weapon& weapon);
    void SetCharacterOwner(ICharacter* character);
    void SetCharacterOwner(ICharacter& character) { SetCharacterOwner(&character); }

    // Null for a kind that it lacks: the first warns of that, the second does not.
    Weapon* GetWeapon(WeaponType type) const;
    Weapon* FindWeapon(WeaponType type) const;
    // Owned and not retired.
    std::vector<WeaponType> GetEquippedWeapons() const;
    // Whether the kind takes a passive slot.
    static bool IsPassiveWeapon(WeaponType type);

    void RefreshWeaponsInfo();
    bool CanUpgradeWeapon(WeaponType type, bool usingEmptySlots) const;
    // One level up; an evolution's first level retires its base weapons. Does nothing at the last level, or when the id
    // is not the owner's.
    void UpgradeWeapon(WeaponType type, int characterID);
    // Restarts the attack of every equipped weapon.
    void StartEquippedWeapons();
};

} // namespace Game
