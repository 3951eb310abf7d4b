/*
 * Opens the tab of each active character, scores the cards that can be selected, and only then
 * goes back to take the best of them all. A card shows just a name, so WeaponOn first finds the
 * weapon behind it; Appeal then scores weapons and hands passive items to ItemAppeal. The scores
 * matter only against each other, and the first of two equal cards wins.
 */
#include "playtest/CardPicker.h"

#include "combat/characters/ICharacter.h"
#include "combat/upgrades/AICOUpgradeUIUnit.h"
#include "combat/upgrades/UIUpgradeContainer.h"
#include "combat/upgrades/UIUpgradePopup.h"
#include "combat/weapons/Weapon.h"
#include "combat/weapons/WeaponExtension.h"
#include "combat/weapons/WeaponManager.h"
#include "combat/weapons/WeaponsHandler.h"
#include "platform/base/Text.h"
#include "platform/ui/TextLabel.h"
#include "playtest/Hand.h"
#include "playtest/Session.h"

namespace Playtest {
namespace {

constexpr float TapPatience = 5;
constexpr float CompanionShare = 0.8f; // her guns are not always where they are needed

const Weapon* WeaponOn(const UIUpgradeContainer& card, const WeaponsHandler& handler) {
    for (const auto& [type, weapon] : handler.Weapons)
        if (weapon->Data && ToUpper(weapon->Data->name) == card._name->Text())
            return weapon;
    return nullptr;
}

// The level of the weapon that this item would let evolve; 0 for none.
int PartnerLevel(WeaponType item, const WeaponsHandler& handler) {
    // Only the first weapon in requiresMax counts. A recipe whose partner is not found is passed
    // over, so a later one may still answer.
    for (const ItemWeapon& evolution : WeaponManager::Instance()->evolutionRequirements)
        if (std::ranges::count(evolution.requiresAny, item) > 0 && !evolution.requiresMax.empty())
            if (const Weapon* partner = handler.FindWeapon(evolution.requiresMax.front()))
                return partner->CurrentLevel;
    return 0;
}

int ItemAppeal(const Weapon& item, const WeaponsHandler& handler, bool isPlayer) {
    // An item not yet owned is worth more the higher its partner's level: with a partner at level
    // 4 it gets 25 + 48 = 73, just above the 72 of a first weapon without a recipe.
    if (const int partner = PartnerLevel(item.Type, handler); item.CurrentLevel == 0 && partner > 1)
        return 25 + 12 * partner;
    switch (item.Type) {
    case WeaponType::Moonshine: return 40;
    case WeaponType::SweetCider: return isPlayer ? 48 : 20;
    case WeaponType::DemonHeart:
    case WeaponType::PortableVortex: return isPlayer ? 36 : 15;
    case WeaponType::CheetahJerky: return 32;
    default: return 20;
    }
}

int Appeal(const Weapon& weapon, const WeaponsHandler& handler, bool isPlayer) {
    if (WeaponExtension::IsEvo(weapon.Type))
        return weapon.CurrentLevel == 0 ? 200 : 60;
    if (weapon.Type == WeaponType::FloorBurger || weapon.Type == WeaponType::ExtraCoins)
        return 1;
    if (WeaponExtension::IsPassive(weapon.Type))
        return ItemAppeal(weapon, handler, isPlayer);

    const bool evolves = std::ranges::any_of(WeaponManager::Instance()->evolutionRequirements, [&](const auto& recipe) {
        return std::ranges::count(recipe.requiresMax, weapon.Type) > 0;
    });
    const int owned = static_cast<int>(handler.ActiveWeapons.size());
    // With one active weapon, a new one gets 60 and one at level 1 gets 52; with two, the new one
    // drops to 48, and raising what is there wins.
    return (weapon.CurrentLevel > 0 ? 50 + 2 * weapon.CurrentLevel : 72 - 12 * owned) + (evolves ? 8 : 0);
}

} // namespace

void PickCard(Session& session) {
    const UIUpgradePopup& screen = *FindAll<UIUpgradePopup>().front();
    const auto tap = [&session](std::string_view kind, int index) {
        TapWhenReady(session, fmt::format("@{}-{}", kind, index), TapPatience);
    };

    int bestTab = 0, bestCard = 0;
    float bestAppeal = 0;
    for (int tab = 0; tab < UIUpgradePopup::TabCount; ++tab) {
        const AICOUpgradeUIUnit& unit = *screen._aicoUpgradeUIUnits[tab];
        if (!unit.Host().IsActive())
            continue;
        tap("character", tab);
        const WeaponsHandler& handler = *unit.Character->WeaponsHandler();
        for (const UIUpgradeContainer* card : screen._upgradeContainers[tab]) {
            const Weapon* weapon = card->IsSelectionable() ? WeaponOn(*card, handler) : nullptr;
            const float appeal = weapon ? Appeal(*weapon, handler, tab == 0) * (tab == 0 ? 1 : CompanionShare) : 0;
            if (appeal > bestAppeal)
                std::tie(bestTab, bestCard, bestAppeal) = std::tuple(tab, card->Index, appeal);
        }
    }
    // The loop leaves the last active tab open, so the best card's own tab has to come up first.
    // If nothing scored, this falls back to card 0 of tab 0.
    tap("character", bestTab);
    tap("card", bestCard);
    TapWhenReady(session, "@confirm", TapPatience);
}

} // namespace Playtest
