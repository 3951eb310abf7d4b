/*
 * Draws upgrade choices for a character, puts them on the cards and tracks the chosen kind. The
 * constructor draws first and then deals, which ends in a preselection. Clicks on cards come back
 * through a callback and replace the choice, and ConfirmSelection applies the last one stored.
 */
#include "combat/upgrades/CharacterUpgradeManager.h"

#include "combat/characters/ICharacter.h"
#include "combat/upgrades/UIUpgradeContainer.h"
#include "combat/upgrades/UpgradeService.h"
#include "combat/weapons/Weapon.h"
#include "combat/weapons/WeaponsHandler.h"

namespace Game {

CharacterUpgradeManager::CharacterUpgradeManager(ICharacter& character, Cards containers)
    : _character(character.AsRef()), _upgradeContainers(std::move(containers)),
      _upgrades(Services::Get<UpgradeService>().GetRandomUniqueWeaponTypes(ChoiceCount, *character.WeaponsHandler())) {
    InitializeUpgradeContainers();
}

void CharacterUpgradeManager::InitializeUpgradeContainers() {
    WeaponsHandler& handler = *_character->WeaponsHandler();
    handler.RefreshWeaponsInfo();
    const auto onSelect = [this](Game::WeaponType kind, int index) { OnSelectUpgrade(kind, index); };
    // The draw and the row of cards may differ in length, so only pairs that exist are dealt.
    for (std::size_t i = 0; i < std::min(_upgrades.size(), _upgradeContainers.size()); ++i) {
        UIUpgradeContainer& card = *_upgradeContainers[i];
        // The card shows the level that the upgrade would lead to: a weapon at level 2 is offered
        // as level 3.
        if (const Weapon* weapon = handler.FindWeapon(_upgrades[i]); weapon && weapon->Data)
            card.ShowWeaponData(*weapon->Data, weapon->CurrentLevel + 1, _upgrades[i], onSelect, handler);
        card.UpdateSelected(false);
    }
    PreSelect();
}

void CharacterUpgradeManager::PreSelect() {
    const int index = std::exchange(_firstTime, false) ? 0 : Random::Range(0, ChoiceCount);
    _upgradeContainers.at(index)->UpdateSelected(true);
    _weaponType = _upgrades[index % _upgrades.size()];
}

void CharacterUpgradeManager::OnSelectUpgrade(Game::WeaponType weaponType, int indexChosen) {
    // All cards are cleared first, so that at most one ends up selected.
    for (UIUpgradeContainer* card : _upgradeContainers)
        card->UpdateSelected(false);
    _weaponType = weaponType;
    for (std::size_t i = 0; i < _upgradeContainers.size(); ++i) {
        // The search starts at the chosen card and wraps round: with three cards and index 2 it
        // tries 2, 0 and 1.
        UIUpgradeContainer& card = *_upgradeContainers[(indexChosen + i) % _upgradeContainers.size()];
        if (card.IsSelectionable())
            return card.UpdateSelected(true);
    }
    Console::Log("No selectable upgrades available.");
}

void CharacterUpgradeManager::ConfirmSelection() {
    Services::Get<UpgradeService>().DoUpgrade(_weaponType, *_character->WeaponsHandler());
}

} // namespace Game
