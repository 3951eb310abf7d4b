#pragma once

#include "core/Singleton.h"
#include "core/assets/AddressableAssetsCatalogCollection.h"

namespace Game {

// Raised in the frame after ConfigMap is filled, each only when its load succeeded.
namespace AddressableEvents {
inline Event<> OnWeaponConfigLoaded, OnLevelAssetsLoaded, OnCollectibleConfigLoaded;
}

// Fills ConfigMap when the game scene wakes. Place it before the components whose Awake reads a configuration.
class AddressableAssetsCatalogManager : public Singleton<AddressableAssetsCatalogManager> {
public:
    AddressableAssetsCatalogCollection catalogCollection;

    explicit AddressableAssetsCatalogManager(AddressableAssetsCatalogCollection catalogs = {})
        : catalogCollection(std::move(catalogs)) {}

    void Awake() override;

private:
    template <class T>
    void Load(const AssetReference<T>& reference, std::shared_ptr<T>& config, const Event<>* onLoaded = nullptr);
};

} // namespace Game
