/*
 * Draws weapon kinds for level-ups and chests from a weighted table, and passes the chosen one to
 * its handler. The public draws differ in the mode that they give to
 * GetRandomWeaponTypesWithRestrictions, which takes its candidates from GetAvailableWeapons and
 * lets IsUsedUp decide after a pick whether that kind leaves the table. The last filler is
 * remembered between calls, so coins and burgers go on alternating from one draw to the next.
 * RequestUpgrade does nothing until Initialize has registered the popup.
 */
#include "combat/upgrades/UpgradeService.h"

#include "combat/characters/CharacterService.h"
#include "combat/characters/PlayerService.h"
#include "combat/upgrades/UIUpgradePopup.h"
#include "combat/weapons/Weapon.h"
#include "combat/weapons/WeaponExtension.h"
#include "combat/weapons/WeaponManager.h"
#include "combat/weapons/WeaponsHandler.h"
#include "core/OrrowinLogger.h"
#include "platform/ui/UIStateService.h"

namespace Game {
namespace {

using Mode = WeaponSelectionMode;

// Whether the kind drawn last may not be drawn again.
bool IsUsedUp(const UpgradeService::Kinds& drawn, const WeaponsHandler& handler, Mode mode) {
    // A level-up uses a kind up at once and chest filling never does, so only a chest reward goes
    // on to compare levels.
    if (mode != Mode::ChestReward)
        return mode == Mode::LevelUp;
    const Weapon* weapon = handler.FindWeapon(drawn.back());
    // The latest pick is already in the list and counts. A weapon at level 3 of 5 stays after one
    // pick, 3 + 1 = 4, and leaves after the second, 3 + 2 = 5. A kind without a weapon in the
    // handler leaves after one.
    return !weapon || weapon->CurrentLevel + std::ranges::count(drawn, drawn.back()) >= weapon->MaxLevel();
}

} // namespace

UpgradeService::Kinds UpgradeService::GetRandomWeaponTypesWithRestrictions(int numberOfWeapons,
                                                                           const WeaponsHandler& weaponsHandler,
                                                                           Mode selectionMode,
                                                                           bool includeCoinsAndBurgers) {
    Weights<WeaponType> table = GetAvailableWeapons(weaponsHandler, selectionMode == Mode::LevelUp);
    // Chest filling erases nothing, so with these two in the table it cannot run empty and the
    // alternating filler below is not reached.
    if (includeCoinsAndBurgers)
        table.insert(table.end(), {{WeaponType::ExtraCoins, 1}, {WeaponType::FloorBurger, 1}});

    Kinds drawn;
    // Zero or a negative number gives an empty list.
    while (std::ssize(drawn) < numberOfWeapons) {
        // A level-up that wants three with one candidate left gives that candidate, then two
        // fillers, one of each sort.
        if (table.empty()) {
            drawn.push_back(RandomCoinOrBurger());
            continue;
        }
        drawn.push_back(selectionMode == Mode::ChestFilling ? RandomKey(table) : RandomByWeight(table));
        if (IsUsedUp(drawn, weaponsHandler, selectionMode))
            std::erase_if(table, [&](const auto& entry) { return entry.first == drawn.back(); });
    }
    return drawn;
}

UpgradeService::Kinds UpgradeService::GetRandomUniqueWeaponTypes(int numberOfWeapons,
                                                                 const WeaponsHandler& weaponsHandler) {
    // The false only keeps coins and burgers out of the table. They still come up once it is
    // empty, and those may repeat.
    return GetRandomWeaponTypesWithRestrictions(numberOfWeapons, weaponsHandler, Mode::LevelUp, false);
}

UpgradeService::Kinds UpgradeService::GetRandomWeaponTypesForChest(int numberOfWeapons,
                                                                   const WeaponsHandler& weaponsHandler) {
    return GetRandomWeaponTypesWithRestrictions(numberOfWeapons, weaponsHandler, Mode::ChestReward, false);
}

UpgradeService::Kinds UpgradeService::GetRandomWeaponTypesForFillingChest(int numberOfWeapons,
                                                                          const WeaponsHandler& weaponsHandler,
                                                                          bool includeCoinsAndBurgers) {
    return GetRandomWeaponTypesWithRestrictions(numberOfWeapons, weaponsHandler, Mode::ChestFilling,
                                                includeCoinsAndBurgers);
}

WeaponType UpgradeService::RandomCoinOrBurger() {
    // Nothing is random here: the answer is the opposite of the one before. The field starts as
    // the burger, so the first answer is coins.
    const bool wasBurger = _lastCoinOrBurger == WeaponType::FloorBurger;
    return _lastCoinOrBurger = wasBurger ? WeaponType::ExtraCoins : WeaponType::FloorBurger;
}

UpgradeService::Weights<WeaponType> UpgradeService::GetAvailableWeapons(const WeaponsHandler& weaponsHandler,
                                                                        bool usingEmptySlots) const {
    const WeaponManager& manager = *WeaponManager::Instance();
    // The companion has no level of her own.
    const auto playerLevel = static_cast<float>(Services::Get<PlayerService>().CurrentLevel.Value());
    Weights<WeaponType> table;
    for (const auto& [kind, weapon] : weaponsHandler.Weapons) {
        const WeaponData* data = manager.GetWeaponData(kind);
        const ItemWeapon* requirement = manager.FindRequirement(kind);
        // The null check has to stay in front, since the level row below is read through data.
        if (!data || (requirement && !RequirementsMet(*requirement, &weaponsHandler)) ||
            !weaponsHandler.CanUpgradeWeapon(kind, usingEmptySlots))
            continue;
        // Rows count from 0, so the current level is the index of the next one: a weapon at level
        // 2 reads the third row. The call to at() throws past the last row, which makes this rely
        // on CanUpgradeWeapon refusing a weapon that has no level left. A row with unlockLevel 5
        // is open from player level 5 on.
        if (const WeaponLevelData& next = data->levels.at(weapon->CurrentLevel); next.unlockLevel <= playerLevel)
            table.emplace_back(kind, next.rarity);
    }
    return table;
}

bool UpgradeService::RequirementsMet(const ItemWeapon& item, const WeaponsHandler* weaponsHandler) const {
    // An item that asks for nothing passes even when there is no character at all, where any_of
    // below would say false.
    if (item.requiresMax.empty() && item.requiresAny.empty())
        return true;
    // One character has to meet both lists alone. Two who each meet one of them do not add up. A
    // null character does not qualify.
    const auto qualifies = [&item](const ICharacter* character) {
        return character && character->HasWeaponsMax(item.requiresMax) && character->HasWeaponsAny(item.requiresAny);
    };
    if (weaponsHandler)
        return qualifies(weaponsHandler->Owner);
    const auto& characters = Services::Get<CharacterService>().Characters;
    return std::any_of(characters.begin(), characters.end(), qualifies);
}

UpgradeService::Kinds UpgradeService::GetBaseWeapons(WeaponType weaponType) const {
    return WeaponManager::Instance()->GetBaseWeapons(weaponType);
}

void UpgradeService::DoUpgrade(WeaponType weaponType, WeaponsHandler& weaponHandler) {
    // The handler needs an owner here, whereas RequirementsMet answers false for a missing one.
    const int id = weaponHandler.Owner->Id();
    OrrowinLogger::Log(fmt::format("UpgradeService.SelectUpgrade: {} for {}", EnumName(weaponType), id));
    weaponHandler.UpgradeWeapon(weaponType, id);
}

void UpgradeService::Initialize(UIUpgradePopup& uiUpgradePopup) {
    _uiUpgradePopup = uiUpgradePopup;
}

void UpgradeService::RequestUpgrade() {
    if (_uiUpgradePopup)
        _uiUpgradePopup->ShowSpeakingChar(nullptr);
}

void UpgradeService::RequestAICOUpgrade() {
    if (!_uiAICOUpgradePopup || !_upgradeAICOPreRequested)
        return;
    _uiAICOUpgradePopup->ShowSpeakingChar(nullptr);
    Services::Get<UIStateService>().SetState(_uiAICOUpgradePopup->_uiUpgradePopupState, true);
}

} // namespace Game
