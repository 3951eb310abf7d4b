/*
 * Keeps one fighter's weapons by kind and carries out their upgrades. Weapons register themselves
 * once their data is loaded, and the owner may arrive before or after that. UpgradeWeapon changes
 * the levels and then rebuilds the two slot lists, which CanUpgradeWeapon counts, so a level
 * changed elsewhere shows there only after RefreshWeaponsInfo.
 */
#include "combat/weapons/WeaponsHandler.h"

#include "combat/characters/ICharacter.h"
#include "combat/weapons/Weapon.h"
#include "combat/weapons/WeaponExtension.h"
#include "combat/weapons/WeaponManager.h"
#include "core/OrrowinLogger.h"

namespace Game {

void WeaponsHandler::RegisterWeapon(Weapon& weapon) {
    Weapons.try_emplace(weapon.Type, weapon);
    // Covers a weapon that registers after the owner was set; SetCharacterOwner covers those
    // already here.
    if (Owner)
        weapon.SetCharacterOwner(Owner);
}

void WeaponsHandler::SetCharacterOwner(ICharacter* character) {
    for (const auto& [type, weapon] : Weapons)
        weapon->SetCharacterOwner(character);
    Owner = character ? character->AsRef() : nullptr;
}

Weapon* WeaponsHandler::FindWeapon(WeaponType type) const {
    const auto found = Weapons.find(type);
    return found != Weapons.end() ? found->second.Get() : nullptr;
}

Weapon* WeaponsHandler::GetWeapon(WeaponType type) const {
    Weapon* weapon = FindWeapon(type);
    if (!weapon)
        OrrowinLogger::LogWarning(fmt::format("Weapon of type {} not found.", EnumName(type)));
    return weapon;
}

std::vector<WeaponType> WeaponsHandler::GetEquippedWeapons() const {
    std::vector<WeaponType> equipped;
    for (const auto& [type, weapon] : Weapons)
        if (weapon->CurrentLevel > 0 && weapon->Status == WeaponStatus::Normal)
            equipped.push_back(type);
    return equipped;
}

bool WeaponsHandler::IsPassiveWeapon(WeaponType type) {
    // Knockback and TemporalGrips have other roles in the kind table but still take passive slots.
    return WeaponExtension::IsPassive(type) || type == WeaponType::Knockback || type == WeaponType::TemporalGrips;
}

void WeaponsHandler::RefreshWeaponsInfo() {
    PassiveWeapons.clear();
    ActiveWeapons.clear();
    for (const auto& [type, weapon] : Weapons)
        if (weapon->CurrentLevel > 0)
            (IsPassiveWeapon(type) ? PassiveWeapons : ActiveWeapons).push_back(weapon);
}

bool WeaponsHandler::CanUpgradeWeapon(WeaponType type, bool usingEmptySlots) const {
    const Weapon* weapon = FindWeapon(type);
    if (!weapon || weapon->CurrentLevel >= weapon->MaxLevel())
        return false;
    // An owned weapon already has its slot, and an evolution with base weapons is let through
    // without a free one.
    if (weapon->CurrentLevel != 0 || !WeaponManager::Instance()->GetBaseWeapons(type).empty())
        return true;
    // With 5 entries in the list a new weapon fits, with 6 it does not. Retired weapons count too.
    return usingEmptySlots && std::ssize(IsPassiveWeapon(type) ? PassiveWeapons : ActiveWeapons) < SlotCount;
}

void WeaponsHandler::UpgradeWeapon(WeaponType type, int characterID) {
    Weapon* weapon = FindWeapon(type);
    if (!weapon || weapon->CurrentLevel >= weapon->MaxLevel() || !Owner || characterID != Owner->Id())
        return;
    if (weapon->CurrentLevel == 0) {
        // The first level refreshes the data and retires the base weapons before the new weapon's
        // Upgrade runs.
        weapon->Initialize();
        for (const WeaponType baseType : WeaponManager::Instance()->GetBaseWeapons(type))
            if (Weapon* base = FindWeapon(baseType))
                base->Evolve();
    }
    weapon->Upgrade();
    RefreshWeaponsInfo();
    // Raised last, so listeners see the new level and the rebuilt lists.
    OnWeaponUpgraded.Invoke();
}

void WeaponsHandler::StartEquippedWeapons() {
    for (const WeaponType type : GetEquippedWeapons())
        FindWeapon(type)->Attack();
}

} // namespace Game
