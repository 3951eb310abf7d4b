#pragma once

#include <map>
#include <optional>
#include <string>

#include "data/ConvertText.h"
#include "platform/base/Console.h"

namespace Game {

// The game database's single tuning values, by key. Letter case matters.
struct GameAttributes {
    std::map<std::string, std::optional<std::string>> data; // a null in the document stays without a value

    // A missing key is logged.
    std::optional<std::string> GetGameAttribute(const std::string& key) const {
        if (const auto found = data.find(key); found != data.end())
            return found->second;
        Platform::Console::LogError("Key not found: " + key);
        return std::nullopt;
    }

    // False, and an empty value, for a key that is missing or is not a T.
    template <class T>
    bool TryGet(const std::string& key, T& value) const {
        const auto found = data.find(key);
        const std::optional<T> converted =
            found != data.end() ? TryConvertText<T>(found->second.value_or("")) : std::nullopt;
        value = converted.value_or(T{});
        return converted.has_value();
    }
};

} // namespace Game
