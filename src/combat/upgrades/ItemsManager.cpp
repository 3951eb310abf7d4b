/*
 * Keeps the list of owned items and the HUD row in step with the player's equipped weapons,
 * rebuilding both after each weapon upgrade.
 */
#include "combat/upgrades/ItemsManager.h"

#include "combat/characters/PlayerManager.h"
#include "combat/weapons/Weapon.h"
#include "combat/weapons/WeaponsHandler.h"
#include "flow/GameEvents.h"
#include "flow/ui/UIGameplayController.h"
#include "flow/ui/UIManager.h"

namespace Game {

void ItemsManager::Awake() {
    GameEvents::OnGameStart.Subscribe(this, &ItemsManager::OnGameStart);
}

void ItemsManager::OnGameStart() {
    PlayerManager::Instance()->WeaponsHandler()->OnWeaponUpgraded.Subscribe(this, &ItemsManager::FollowPlayer);
    // Weapons equipped before the subscription raise no event here, so the row is filled once
    // directly.
    FollowPlayer();
}

void ItemsManager::AddItem(const WeaponData& itemData) {
    // Items are compared by address, not by content.
    if (std::ranges::count(ActiveItems, &itemData) > 0)
        return;
    ActiveItems.push_back(&itemData);
    UIManager::Instance()->gameplayUI->AddOwnedItem(itemData, static_cast<int>(ActiveItems.size()) - 1);
}

// An evolution retires its base weapons, so the row is filled anew.
void ItemsManager::FollowPlayer() {
    const WeaponsHandler& weapons = *PlayerManager::Instance()->WeaponsHandler();
    std::vector<const WeaponData*> equipped;
    for (const WeaponType type : weapons.GetEquippedWeapons())
        equipped.push_back(weapons.FindWeapon(type)->Data);

    UIManager::Instance()->gameplayUI->ClearOwnedItems();
    // Items still equipped go back in their old order, and new ones follow: bow, ring, sword
    // listed and ring, axe, bow equipped give bow, ring, axe.
    for (const WeaponData* item : std::exchange(ActiveItems, {}))
        if (std::ranges::count(equipped, item) > 0)
            AddItem(*item);
    for (const WeaponData* item : equipped)
        AddItem(*item);
}

} // namespace Game
