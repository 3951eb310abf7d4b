#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/ConvertText.h"
#include "platform/storage/JsonFields.h"

namespace Game {

// One configuration variant.
struct RemoteConfigData {
    std::string name{};
    std::vector<std::string> dbNames{}; // the first is its game database
    std::map<std::string, std::string> gameParameters{};

    std::optional<std::string> GetGameParameter(const std::string& key) const {
        const auto found = gameParameters.find(key);
        return found != gameParameters.end() ? std::optional(found->second) : std::nullopt;
    }

    // False, and a zero value, for a parameter that is missing or is not a T.
    template <class T>
    bool TryGetGameParameter(const std::string& key, T& value) const {
        const std::optional<std::string> text = GetGameParameter(key);
        const std::optional<T> converted = text ? TryConvertText<T>(*text) : std::nullopt;
        value = converted.value_or(T{});
        return converted.has_value();
    }
    bool TryGetGameParameterAsBool(const std::string& key, bool& value) const {
        return TryGetGameParameter(key, value);
    }
    bool TryGetGameParameterAsInt(const std::string& key, int& value) const { return TryGetGameParameter(key, value); }
    bool TryGetGameParameterAsFloat(const std::string& key, float& value) const {
        return TryGetGameParameter(key, value);
    }

    JSON_FIELDS(name, dbNames, gameParameters)
};

// The published list of variants. An installation keeps its variant until `version` changes, so withdrawing one takes
// a new version too.
struct RemoteConfiguration {
    std::vector<std::string> configs{}; // the names that a new draw may pick
    std::string version{};
    std::string stageSetupGSNAME{}; // one stage setup serves all variants
    std::vector<RemoteConfigData> configDefinitions{};

    JSON_FIELDS(configs, version, stageSetupGSNAME, configDefinitions)
};

} // namespace Game
