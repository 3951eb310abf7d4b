#pragma once

#include <utility>
#include <vector>

#include "combat/weapons/ItemWeapon.h"
#include "combat/weapons/WeaponData.h"
#include "core/Singleton.h"

namespace Game {

class ICharacter;
class WeaponsHandler;
struct ScriptableWeaponConfig;

// Holds the run's weapon data and evolution requirements, tells the weapons when they may read them, and hands each
// character its first weapons.
class WeaponManager : public Singleton<WeaponManager> {
public:
    // The run's game data owns it. Null until Initialize.
    const WeaponDataMap* weaponDataMap = nullptr;
    // One for each evolved kind, in the order of the document.
    std::vector<ItemWeapon> evolutionRequirements;
    float BulletLifespan = 1; // seconds of game time
    bool IsWeaponManagerReady = false;

    // Once a run, when the game database is there and before the player is initialised.
    void Initialize();
    void LoadEvolutionRequirements();
    // Entries for unknown kinds are skipped, and of two for one kind the first stays.
    void SetEvolutionRequirements(const ItemList& document);
    const ScriptableWeaponConfig& Config() const;

    // Null, with a warning, for a kind without rows.
    const WeaponData* GetWeaponData(WeaponType type) const;
    // Null and -1 when the handler has no such weapon.
    std::pair<const WeaponData*, int> GetWeaponDataWithCurrentLevel(WeaponType type,
                                                                    const WeaponsHandler& handler) const;
    // Null for a kind that is no evolution.
    const ItemWeapon* FindRequirement(WeaponType evolvedKind) const;
    // The kinds that this one retires when it is taken.
    std::vector<WeaponType> GetBaseWeapons(WeaponType evolvedKind) const;
    // Finds the first evolution to which the kind contributes.
    bool IsWeaponHaveEvo(WeaponType type, const WeaponData*& evoData, const ItemWeapon*& evoItem) const;
    // Whether it has at most one level left to gain. False when the handler has no such weapon.
    bool IsWeaponMaxedOut(WeaponType type, const WeaponsHandler& handler) const;

    // Waits for the manager to be ready, if need be.
    void EquipStartWeapons(ICharacter* character);
    void EquipStartWeapons(ICharacter& character) { EquipStartWeapons(&character); }

private:
    Routine EquipWhenReady(Ref<ICharacter> character);
};

} // namespace Game
