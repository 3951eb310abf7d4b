#pragma once

#include "core/Prelude.h"
#include "platform/scene/AssetReference.h"
#include "platform/storage/Files.h"

namespace Game {

// Refers to a record in a file of content/. `complete` may add what JSON cannot hold, such as templates.
template <class T>
AssetReference<T> ConfigAsset(std::string file, std::type_identity_t<std::function<void(T&)>> complete = {}) {
    const auto load = [file, complete] {
        const auto config = std::make_shared<T>(Files::LoadContent<T>(file));
        if (complete)
            complete(*config);
        return config;
    };
    return {file, load};
}

} // namespace Game
