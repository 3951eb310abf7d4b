#pragma once

#include "core/assets/AddressableAssetsCatalogCollection.h"

namespace Game {

// Where the game's configurations and shared templates come from; for the AddressableAssetsCatalogManager.
AddressableAssetsCatalogCollection AssetCatalog();

} // namespace Game
