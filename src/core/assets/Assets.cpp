/*
 * Clones templates into the scene, found either by asset reference or by name. On both paths a
 * null template gives a null object instead of a clone. Names pass through the per-type cache of
 * Load, which for templates comes back here to search the catalogue.
 */
#include "core/assets/Assets.h"

#include "core/assets/AddressableAssetsCatalogManager.h"

namespace Game {

const AddressableAssetsCatalogCollection& Assets::GetCatalogCollection() {
    return AddressableAssetsCatalogManager::Instance()->catalogCollection;
}

SceneObject* Assets::InstantiateAssetReference(const AssetReference<Template>& assetReference, SceneObject* parent,
                                               AssetHandle<Template>* handle) {
    const std::shared_ptr<Template> recipe = LoadAssetReference(assetReference, handle);
    return recipe ? &Platform::Instantiate(*recipe, parent) : nullptr;
}

SceneObject* Assets::Instantiate(bool cache, const std::string& name, SceneObject* parent) {
    const std::shared_ptr<Template> recipe = Load<Template>(cache, name);
    return recipe ? &Platform::Instantiate(*recipe, parent) : nullptr;
}

void Assets::ClearCaches() {
    for (const auto& [type, cache] : AssetCaches)
        cache->Clear();
    AssetCaches.clear();
}

std::shared_ptr<Template> Assets::FindTemplate(const std::string& name) {
    // Without a manager there is no catalogue to read, so the name counts as not found. The first
    // match wins, and the caller gets a copy of it.
    if (AddressableAssetsCatalogManager::Instance())
        for (const Template& recipe : GetCatalogCollection().NamedTemplates)
            if (recipe.name == name)
                return std::make_shared<Template>(recipe);
    return nullptr;
}

} // namespace Game
