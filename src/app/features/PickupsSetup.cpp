/*
 * Sets up the collectible manager with its chest indicator and sounds, then the items and their
 * two screens. BuildGameScene calls it after AddRunFlow, which adds the UIManager.
 */
#include "app/features/PickupsSetup.h"

#include "app/screens/ChestScreen.h"
#include "app/screens/LevelUpScreen.h"
#include "app/templates/IndicatorTemplates.h"
#include "combat/pickups/CollectibleManager.h"
#include "combat/upgrades/ItemsManager.h"

namespace Game {

void AddPickups(SceneObject& root) {
    auto& manager = root.CreateChild("Collectibles").Add<CollectibleManager>();
    manager._chestGoalDirectionIndicatorPrefab = GoalIndicatorTemplate("pickups/ChestGold");
    manager.greenGem = "sfx/GreenGem";
    manager.blueGem = "sfx/BlueGem";
    manager.coins = "sfx/Coin";

    root.CreateChild("Items").Add<ItemsManager>();
    BuildChestScreen(root);
    BuildLevelUpScreen(root);
}

} // namespace Game
