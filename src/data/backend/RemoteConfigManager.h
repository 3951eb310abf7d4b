#pragma once

#include "core/Singleton.h"
#include "data/backend/RemoteConfiguration.h"

namespace Game {

// What a configuration variant decides.
struct ConfigurationNames {
    std::string configName;
    std::string databaseName;
    std::string stageSetupName;
};

// Gives this installation one of the published configuration variants, drawn at random and kept across launches until
// the list changes its version. Team devices draw from a list of their own.
class RemoteConfigManager : public Singleton<RemoteConfigManager> {
public:
    static inline Event<> OnRemoteConfigDataReady;

    // Once, after the device type is known. Never throws: when no variant can be chosen it logs why and gives the
    // names of the shipped documents.
    Task<ConfigurationNames> LoadRemoteConfigDataAsync();

    // Throws when it has to draw from an empty list.
    static std::string ChooseRandomStringIfNotExist(const std::string& version, const std::vector<std::string>& configs,
                                                    const std::string& key);

    // For testers; counts from the next launch on.
    static void ReplaceRemoteConfigDataName(const std::string& name);

    // The list as last read, and the chosen variant in it: null when there is none.
    const RemoteConfiguration& Configuration() const { return _remoteConfiguration; }
    const Game::RemoteConfigData* RemoteConfigData() const { return _remoteConfigData ? &*_remoteConfigData : nullptr; }

    // The chosen variant's own parameters; see RemoteConfigData.
    std::optional<std::string> GetRemoteConfigParameter(const std::string& key) const {
        return _remoteConfigData ? _remoteConfigData->GetGameParameter(key) : std::nullopt;
    }
    template <class T>
    bool TryGetRemoteConfigParameter(const std::string& key, T& value) const {
        value = T{};
        return _remoteConfigData && _remoteConfigData->TryGetGameParameter(key, value);
    }
    bool TryGetRemoteConfigParameterAsBool(const std::string& key, bool& value) const {
        return TryGetRemoteConfigParameter(key, value);
    }
    bool TryGetRemoteConfigParameterAsInt(const std::string& key, int& value) const {
        return TryGetRemoteConfigParameter(key, value);
    }
    bool TryGetRemoteConfigParameterAsFloat(const std::string& key, float& value) const {
        return TryGetRemoteConfigParameter(key, value);
    }

private:
    ConfigurationNames ChooseVariant(const std::optional<std::string>& list);

    RemoteConfiguration _remoteConfiguration;
    std::optional<Game::RemoteConfigData> _remoteConfigData;
};

} // namespace Game
