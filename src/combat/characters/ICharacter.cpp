/*
 * Answers questions about a character's weapons and stores or restores their state, all through
 * its WeaponsHandler, which must exist before any of these calls.
 */
#include "combat/characters/ICharacter.h"

#include <algorithm>

#include "combat/weapons/Weapon.h"
#include "combat/weapons/WeaponsHandler.h"
#include "core/save/BattleGameData.h"

namespace Game {

bool ICharacter::HasWeaponsMax(const std::vector<WeaponType>& types) const {
    return std::ranges::all_of(types, [this](WeaponType type) {
        const Weapon* weapon = WeaponsHandler()->FindWeapon(type);
        return weapon && weapon->CurrentLevel >= weapon->MaxLevel();
    });
}

// Despite the name, one missing kind makes this false: each must be carried and above level 0.
// With levels 3 and 0 the answer is no.
bool ICharacter::HasWeaponsAny(const std::vector<WeaponType>& types) const {
    return std::ranges::all_of(types, [this](WeaponType type) {
        const Weapon* weapon = WeaponsHandler()->FindWeapon(type);
        return weapon && weapon->CurrentLevel > 0;
    });
}

std::vector<WeaponBattleGameData> ICharacter::GetWeaponUpgradeData() const {
    std::vector<WeaponBattleGameData> records;
    for (const auto& [type, weapon] : WeaponsHandler()->Weapons)
        records.push_back({weapon->Status, weapon->CurrentLevel, type, weapon->IsWeaponEquipped});
    return records;
}

// Restores weapons that the handler already knows and creates none.
void ICharacter::SetWeaponUpgradeData(const std::vector<WeaponBattleGameData>& records) {
    for (const WeaponBattleGameData& record : records)
        if (Weapon* weapon = WeaponsHandler()->FindWeapon(record.Type))
            weapon->SetWeaponStatusOnCacheLoad(record.CurrentLevel, record.Status, record.Equiped);
    // Raised once after the whole batch, so listeners see the weapons in their final state; an
    // empty batch raises it too.
    WeaponsHandler()->OnWeaponUpgraded.Invoke();
}

} // namespace Game
