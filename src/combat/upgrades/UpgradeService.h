#pragma once

#include <utility>
#include <vector>

#include "combat/weapons/WeaponType.h"
#include "core/helpers/ExtensionList.h"
#include "core/helpers/Helpers.h"

namespace Game {

class UIUpgradePopup;
class WeaponsHandler;
struct ItemWeapon;

NAMED_ENUM(WeaponSelectionMode, LevelUp, ChestReward, ChestFilling);

// Draws the upgrades that a level-up or a chest offers, and applies the one that is taken. A draw always gives as many
// as were asked for: when the candidates run out, coins and burgers fill up in turn.
class UpgradeService : public Service {
public:
    template <class T>
    using Weights = std::vector<std::pair<T, float>>;
    using Kinds = std::vector<WeaponType>;

    // A level-up's are distinct and may be new. A chest's are owned kinds and evolutions, which may repeat up to their
    // last level; the wheel's fillers repeat freely and ignore rarity.
    Kinds GetRandomWeaponTypesWithRestrictions(int numberOfWeapons, const WeaponsHandler& weaponsHandler,
                                               WeaponSelectionMode selectionMode, bool includeCoinsAndBurgers);
    Kinds GetRandomUniqueWeaponTypes(int numberOfWeapons, const WeaponsHandler& weaponsHandler);
    Kinds GetRandomWeaponTypesForChest(int numberOfWeapons, const WeaponsHandler& weaponsHandler);
    Kinds GetRandomWeaponTypesForFillingChest(int numberOfWeapons, const WeaponsHandler& weaponsHandler,
                                              bool includeCoinsAndBurgers);
    WeaponType RandomCoinOrBurger();

    // The kinds that may go up a level now, each with the rarity of that level.
    Weights<WeaponType> GetAvailableWeapons(const WeaponsHandler& weaponsHandler, bool usingEmptySlots) const;
    // By the handler's owner; for null, by any character.
    bool RequirementsMet(const ItemWeapon& item, const WeaponsHandler* weaponsHandler) const;
    Kinds GetBaseWeapons(WeaponType weaponType) const;
    static bool IsFiller(WeaponType type) { return type == WeaponType::ExtraCoins || type == WeaponType::FloorBurger; }

    void DoUpgrade(WeaponType weaponType, WeaponsHandler& weaponHandler);

    // The level-up screen announces itself.
    void Initialize(UIUpgradePopup& uiUpgradePopup);
    void RequestUpgrade();
    // Opens the companion's own screen, if there is one and it was asked for beforehand.
    void RequestAICOUpgrade();

    // T's first value for an empty table.
    template <class T>
    static T RandomByWeight(const Weights<T>& valueWeights) {
        const auto* drawn = Helpers::DrawWeighted(valueWeights, &std::pair<T, float>::second);
        return drawn ? drawn->first : T{};
    }
    template <class T>
    static T RandomKey(const Weights<T>& valueWeights) {
        return ExtensionList::GetRandom(valueWeights).first;
    }

private:
    Ref<UIUpgradePopup> _uiUpgradePopup, _uiAICOUpgradePopup;
    bool _upgradeAICOPreRequested = false;
    WeaponType _lastCoinOrBurger = WeaponType::FloorBurger; // carries over from run to run
};

} // namespace Game
