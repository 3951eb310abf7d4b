/*
 * Resolves eight configuration references from the catalogs into the shared pointers of ConfigMap,
 * and for three of them raises an event on completion. Template references, such as those for
 * enemies and pools, are not loaded here.
 */
#include "core/assets/AddressableAssetsCatalogManager.h"

namespace Game {

template <class T>
void AddressableAssetsCatalogManager::Load(const AssetReference<T>& reference, std::shared_ptr<T>& config,
                                           const Event<>* onLoaded) {
    const AssetHandle<T> load = reference.Load();
    // Assigned before the callback is attached, so whoever hears the event finds the configuration
    // in place.
    config = load.Result();
    // The callback keeps only the event's address, so the event must outlive the load; those
    // passed by Awake are globals.
    if (onLoaded && load.Succeeded())
        load.OnCompleted(this, [onLoaded](const AssetHandle<T>&) { onLoaded->Invoke(); });
}

void AddressableAssetsCatalogManager::Awake() {
    const AddressableAssetsCatalogCollection& catalogs = catalogCollection;
    Load(catalogs.Camera.CameraConfigRef, ConfigMap::cameraConfig);
    Load(catalogs.Player.PlayerConfigRef, ConfigMap::playerConfig);
    Load(catalogs.Enemy.EnemyConfigRef, ConfigMap::enemyConfig);
    Load(catalogs.EnemyBoss.EnemyBossConfigRef, ConfigMap::enemyBossConfig);
    Load(catalogs.weapons.WeaponConfigRef, ConfigMap::weaponConfig, &AddressableEvents::OnWeaponConfigLoaded);
    Load(catalogs.Collectibles.CollectiblesConfigRef, ConfigMap::collectiblesConfig,
         &AddressableEvents::OnCollectibleConfigLoaded);
    Load(catalogs.Level.LevelConfigRef, ConfigMap::levelConfig, &AddressableEvents::OnLevelAssetsLoaded);
    Load(catalogs.VFX.VFXConfigRef, ConfigMap::vfxConfig);
}

} // namespace Game
