#pragma once

#include <vector>

#include "combat/weapons/WeaponType.h"
#include "core/Prelude.h"

namespace Game {

class ICharacter;
class UIUpgradeContainer;

// One character's three choices on one opening of the level-up screen, and which of them is selected. The cards call
// back into it, so it stays where it was made until they are dealt again.
class CharacterUpgradeManager {
public:
    using Cards = std::vector<Ref<UIUpgradeContainer>>;
    static constexpr int ChoiceCount = 3;

    // Draws the choices, deals them and selects the first.
    CharacterUpgradeManager(ICharacter& character, Cards containers);
    CharacterUpgradeManager(const CharacterUpgradeManager&) = delete;

    Game::WeaponType WeaponType() const { return _weaponType; }
    ICharacter& Character() const { return *_character; }

    void InitializeUpgradeContainers();
    // The first card on the first call, and any of them on a later one.
    void PreSelect();
    void OnSelectUpgrade(Game::WeaponType weaponType, int indexChosen);
    void ConfirmSelection();

private:
    Ref<ICharacter> _character;
    Cards _upgradeContainers;
    std::vector<Game::WeaponType> _upgrades;
    Game::WeaponType _weaponType = Game::WeaponType::Knockback;
    bool _firstTime = true;
};

} // namespace Game
