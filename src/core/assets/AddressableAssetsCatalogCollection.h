#pragma once

#include "core/Prelude.h"
#include "core/assets/ConfigMap.h"
#include "platform/scene/AssetReference.h"

namespace Game {

// A catalog says where one feature's assets come from, so that the feature need not know the files or the templates.
struct AddressableAssetsCatalogSO {};

struct PlayerAddressableAssetsCatalog : AddressableAssetsCatalogSO {
    AssetReference<ScriptablePlayerConfig> PlayerConfigRef;
};

struct LevelAddressableAssetsCatalog : AddressableAssetsCatalogSO {
    AssetReference<ScriptableLevelConfig> LevelConfigRef;
};

struct VFXAddressableAssetsCatalog : AddressableAssetsCatalogSO {
    AssetReference<ScriptableVFXConfig> VFXConfigRef;
};

struct EnemyAddressableAssetsCatalog : AddressableAssetsCatalogSO {
    AssetReference<ScriptableEnemyConfig> EnemyConfigRef;
    AssetReference<Template> EnemyRef;
};

struct EnemyBossAddressableAssetsCatalog : AddressableAssetsCatalogSO {
    AssetReference<ScriptableEnemyBossConfig> EnemyBossConfigRef;
};

struct PoolAddressableAssetsCatalog : AddressableAssetsCatalogSO {
    AssetReference<Template> PoolControllerStackRef, PoolControllerArrayRef;
};

struct CollectiblesAddressableAssetsCatalog : AddressableAssetsCatalogSO {
    AssetReference<ScriptableCollectiblesConfig> CollectiblesConfigRef;
};

struct WeaponsAddressableAssetsCatalog : AddressableAssetsCatalogSO {
    AssetReference<ScriptableWeaponConfig> WeaponConfigRef;
};

struct CameraAddressableAssetsCatalog : AddressableAssetsCatalogSO {
    AssetReference<ScriptableCameraConfig> CameraConfigRef;
};

// The catalogs of all features. The game's is filled in app/AssetCatalog.cpp.
struct AddressableAssetsCatalogCollection {
    PlayerAddressableAssetsCatalog Player;
    LevelAddressableAssetsCatalog Level;
    VFXAddressableAssetsCatalog VFX;
    EnemyAddressableAssetsCatalog Enemy;
    EnemyBossAddressableAssetsCatalog EnemyBoss;
    PoolAddressableAssetsCatalog Pool;
    CollectiblesAddressableAssetsCatalog Collectibles;
    WeaponsAddressableAssetsCatalog weapons;
    CameraAddressableAssetsCatalog Camera;
    // Those that Assets::Instantiate finds by name.
    std::vector<Template> NamedTemplates;
};

} // namespace Game
