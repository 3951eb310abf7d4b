#pragma once

#include <vector>

#include "core/Singleton.h"
#include "flow/ui/UIGameplayController.h"
#include "flow/ui/UIManager.h"

namespace Game {

// A list of owned items, mirrored in the HUD's slots.
class ItemsManager final : public Singleton<ItemsManager> {
public:
    std::vector<const WeaponData*> ActiveItems; // into the run's game data

    // One that is listed already keeps its slot.
    void AddItem(const WeaponData& itemData) {
        if (std::ranges::count(ActiveItems, &itemData) > 0)
            return;
        ActiveItems.push_back(&itemData);
        UIManager::Instance()->gameplayUI->AddOwnedItem(itemData, static_cast<int>(ActiveItems.size()) - 1);
    }
};

} // namespace Game
