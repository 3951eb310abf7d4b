#pragma once

#include <vector>

#include "core/Singleton.h"

namespace Game {

struct WeaponData;

// The player's weapons and items in the order in which he got them, mirrored in the HUD's slots.
class ItemsManager final : public Singleton<ItemsManager> {
public:
    std::vector<const WeaponData*> ActiveItems; // into the run's game data

    // One that is listed already keeps its slot.
    void AddItem(const WeaponData& itemData);

    void Awake() override;

private:
    void OnGameStart();
    void FollowPlayer();
};

} // namespace Game
