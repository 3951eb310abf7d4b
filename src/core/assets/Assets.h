#pragma once

#include <map>
#include <typeindex>

#include "core/OrrowinLogger.h"
#include "core/assets/AddressableAssetsCatalogCollection.h"
#include "platform/storage/Files.h"

namespace Game {

class IAssetCache {
public:
    virtual ~IAssetCache() = default;
    // With `cache` set, the outcome is kept for the next call, even a failure.
    virtual std::shared_ptr<void> Load(bool cache, const std::string& name) = 0;
    virtual void Clear() = 0;
};

// The two ways to an asset: by reference, and by name. A name is that of a catalogued template, or the path of a file
// in content/, which is read as text (std::string) or as a record. A missing asset gives null, and
// a file that holds something else throws.
class Assets {
public:
    static inline std::map<std::type_index, std::unique_ptr<IAssetCache>> AssetCaches;

    // Throws outside the game scene.
    static const AddressableAssetsCatalogCollection& GetCatalogCollection();

    template <class T>
    static AssetHandle<T> LoadAssetAsync(const AssetReference<T>& assetReference) {
        return assetReference.Load();
    }

    template <class T>
    static std::shared_ptr<T> LoadAssetReference(const AssetReference<T>& assetReference,
                                                 AssetHandle<T>* handle = nullptr) {
        const AssetHandle<T> load = assetReference.Load();
        if (handle)
            *handle = load;
        return load.Result();
    }

    // The clone bears the template's name.
    static SceneObject* InstantiateAssetReference(const AssetReference<Template>& assetReference,
                                                  SceneObject* parent = nullptr,
                                                  AssetHandle<Template>* handle = nullptr);

    template <class T>
    static std::shared_ptr<T> Load(bool cache, const std::string& name);
    static SceneObject* Instantiate(bool cache, const std::string& name, SceneObject* parent = nullptr);
    static void ClearCaches();

    static std::shared_ptr<Template> FindTemplate(const std::string& name);
};

// The named assets of one type.
template <class T>
class ResourcesAssetCache final : public IAssetCache {
public:
    std::shared_ptr<void> Load(bool cache, const std::string& name) override {
        if (cache && !_assets.contains(name))
            _assets[name] = Read(name);
        const std::shared_ptr<T> asset = cache ? _assets[name] : Read(name);
        if (!asset)
            OrrowinLogger::LogWarning("Loaded " + name + " but was null");
        return asset;
    }

    void Clear() override { _assets.clear(); }

private:
    static std::shared_ptr<T> Read(const std::string& name) {
        if constexpr (std::is_same_v<T, Template>)
            return Assets::FindTemplate(name);
        else if (!Files::Content().Exists(name))
            return nullptr;
        else if constexpr (std::is_same_v<T, std::string>)
            return std::make_shared<T>(Files::Content().Read(name));
        else
            return std::make_shared<T>(Files::LoadContent<T>(name));
    }

    std::map<std::string, std::shared_ptr<T>> _assets;
};

template <class T>
std::shared_ptr<T> Assets::Load(bool cache, const std::string& name) {
    std::unique_ptr<IAssetCache>& ofType = AssetCaches[typeid(T)];
    if (!ofType)
        ofType = std::make_unique<ResourcesAssetCache<T>>();
    return std::static_pointer_cast<T>(ofType->Load(cache, name));
}

} // namespace Game
