/*
 * Fills one catalog that ties each configuration type to its JSON file. BuildGameScene hands the
 * result to the AddressableAssetsCatalogManager on the scene's first object. Effects, bosses and
 * maps also pass a function that adds templates, while the enemy template has a reference of its
 * own.
 */
#include "app/AssetCatalog.h"

#include "app/templates/BossTemplates.h"
#include "app/templates/EffectTemplates.h"
#include "app/templates/EnemyTemplates.h"
#include "app/templates/MapTemplates.h"
#include "combat/camera/ScriptableCameraConfig.h"
#include "combat/characters/ScriptablePlayerConfig.h"
#include "combat/effects/ScriptableVFXConfig.h"
#include "combat/pickups/ScriptableCollectiblesConfig.h"
#include "combat/weapons/ScriptableWeaponConfig.h"
#include "core/assets/ConfigAsset.h"
#include "enemies/ScriptableEnemyConfig.h"
#include "enemies/bosses/ScriptableEnemyBossConfig.h"
#include "enemies/world/ScriptableLevelConfig.h"

namespace Game {

AddressableAssetsCatalogCollection AssetCatalog() {
    AddressableAssetsCatalogCollection catalog;

    // The characters
    catalog.Camera.CameraConfigRef = ConfigAsset<ScriptableCameraConfig>("config/camera.json");
    catalog.Player.PlayerConfigRef = ConfigAsset<ScriptablePlayerConfig>("config/player.json");
    // JSON cannot carry templates that are built in code, so the function that adds them goes
    // along with the path. The same holds for bosses and maps below.
    catalog.VFX.VFXConfigRef = ConfigAsset<ScriptableVFXConfig>("config/vfx.json", AddEffectTemplates);

    // What they carry
    catalog.weapons.WeaponConfigRef = ConfigAsset<ScriptableWeaponConfig>("config/weapons.json");

    // What they find
    catalog.Collectibles.CollectiblesConfigRef = ConfigAsset<ScriptableCollectiblesConfig>("config/collectibles.json");

    // What they fight
    catalog.Enemy.EnemyConfigRef = ConfigAsset<ScriptableEnemyConfig>("config/enemies.json");
    catalog.Enemy.EnemyRef = EnemyTemplate();

    // The bosses and the maps
    catalog.EnemyBoss.EnemyBossConfigRef =
        ConfigAsset<ScriptableEnemyBossConfig>("config/bosses.json", AddBossTemplates);
    catalog.Level.LevelConfigRef = ConfigAsset<ScriptableLevelConfig>("config/levels.json", AddMapTemplates);

    // Returned by value, so each building of the game scene gets a collection of its own.
    return catalog;
}

} // namespace Game
