#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/async/Task.h"
#include "platform/base/Console.h"
#include "platform/scene/Template.h"

namespace Platform {

// The outcome of one load. Our assets are small, so they are in memory at once; only the notice comes later.
template <class T>
class AssetHandle {
public:
    explicit AssetHandle(std::shared_ptr<T> asset = nullptr) : _asset(std::move(asset)) {}

    bool Succeeded() const { return _asset != nullptr; }
    // Null after a failure.
    const std::shared_ptr<T>& Result() const { return _asset; }

    // In the next frame, so that listeners which wake with the same scene hear it.
    void OnCompleted(Owner owner, std::function<void(const AssetHandle&)> callback) const {
        CallNextFrame(owner, [handle = *this, callback = std::move(callback)] { callback(handle); });
    }

private:
    std::shared_ptr<T> _asset;
};

// Names an asset (a template, a configuration record) and knows how to load it.
template <class T>
class AssetReference {
public:
    using Loader = std::function<std::shared_ptr<T>()>;

    AssetReference() = default;
    AssetReference(std::string key, Loader load) : _key(std::move(key)), _load(std::move(load)) {}
    AssetReference(Template recipe) requires std::same_as<T, Template>
        : _key(recipe.name), _load([asset = std::make_shared<Template>(recipe)] { return asset; }) {}

    explicit operator bool() const { return _load != nullptr; }
    const std::string& Key() const { return _key; }

    // A loader that throws is logged, and the handle says that the load failed.
    AssetHandle<T> Load() const {
        try {
            return AssetHandle<T>(_load ? _load() : nullptr);
        } catch (...) {
            Console::LogCurrentException("the asset " + _key);
            return AssetHandle<T>();
        }
    }

private:
    std::string _key;
    Loader _load;
};

} // namespace Platform
