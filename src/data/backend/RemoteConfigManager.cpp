/*
 * Settles which configuration variant this installation plays and returns the names of its
 * documents. The device type picks the list's key, the remote configuration gives the list, and
 * ChooseVariant parses it, finds or draws a name and looks up its definition. An exception on that
 * way leads to the shipped names. The preferences hold the list's version and the drawn name, and
 * the two together decide whether a launch draws again.
 */
#include "data/backend/RemoteConfigManager.h"

#include <algorithm>

#include "core/OrrowinLogger.h"
#include "data/ShippedData.h"
#include "data/backend/KeptText.h"
#include "data/backend/RemoteConfigService.h"
#include "data/device/DeviceManager.h"
#include "platform/base/Text.h"
#include "platform/storage/Preferences.h"

namespace Game {
namespace {

constexpr const char* VersionKey = "REMOTECONFIGVERSION";
constexpr const char* NameKey = "REMOTECONFIGNAME";
void TraceDraw(std::string_view step) {
    OrrowinLogger::Log(fmt::format("[RemoteConfigManager] ChooseRandomStringIfNotExist {}", step));
}

} // namespace

Task<ConfigurationNames> RemoteConfigManager::LoadRemoteConfigDataAsync() {
    OrrowinLogger::Log("[RemoteConfigManager] LoadRemoteConfigDataAsync started...");
    const DeviceManager* device = DeviceManager::Instance();
    // Without a DeviceManager the device counts as a production one.
    const bool isTeamDevice = device && device->CurrentDeviceType == DeviceManager::InternalDeviceType;
    const std::string key = isTeamDevice ? "source_config_internal" : "source_config_production";
    const std::optional<std::string> list = co_await Services::Get<RemoteConfigService>().GetRaw(key);
    // Refusals from ChooseVariant end here, such as a missing list, an overlong text, a draw from
    // an empty list, a variant without a definition or an unsafe document name.
    try {
        co_return ChooseVariant(list);
    } catch (const std::exception& error) {
        // The names are the shipped ones; the documents of those names still come from the back end where it has them.
        OrrowinLogger::LogError(fmt::format("[RemoteConfigManager] No variant can be chosen from {}: {}. Going on with "
                                            "the game database \"{}\" and the stage setup \"{}\" of the back end, or "
                                            "their shipped copies where it cannot give them.",
                                            key, error.what(), ShippedData::DatabaseName, ShippedData::StageSetupName));
    }
    co_return ConfigurationNames{ShippedData::ConfigurationName, ShippedData::DatabaseName,
                                 ShippedData::StageSetupName};
}

ConfigurationNames RemoteConfigManager::ChooseVariant(const std::optional<std::string>& list) {
    if (!list)
        throw std::runtime_error("there is no such list");
    // Stored before the checks, so Configuration() gives this list even when a check below refuses
    // it, while RemoteConfigData() keeps what it had.
    _remoteConfiguration = FromJsonText<RemoteConfiguration>(*list);
    // Bound by position, so these names must follow the field order of RemoteConfiguration.
    // Swapping two fields of the same type there would still compile and mix up their values here.
    const auto& [configs, version, stageSetupName, definitions] = _remoteConfiguration;
    // Both are kept in the preferences beside the player's save.
    KeptText::Require("its version", version);
    // Every name is checked before the draw, so whether a list is accepted for its lengths does
    // not depend on which variant comes up.
    for (const std::string& config : configs)
        KeptText::Require("a variant's name", config);

    const std::string name = ChooseRandomStringIfNotExist(version, configs, NameKey);
    // Searched among the definitions and not in configs: a kept name that new draws may no longer
    // pick still works while its definition is published.
    const auto definition = std::ranges::find(definitions, name, &Game::RemoteConfigData::name);
    if (definition == definitions.end() || definition->dbNames.empty())
        throw std::runtime_error(fmt::format("the variant \"{}\" has no definition that names a database", name));
    const std::string& databaseName = definition->dbNames.front();
    ShippedData::RequireSafeName(databaseName);
    ShippedData::RequireSafeName(stageSetupName);

    // Must come before the event, so that a listener already finds the chosen variant through
    // RemoteConfigData().
    _remoteConfigData = *definition;
    OnRemoteConfigDataReady.Invoke();
    OrrowinLogger::Log(fmt::format("InitializationAsync LoadRemoteConfigDataAsync done : <color=green>{} {}</color>...",
                                   databaseName, name));
    return {name, databaseName, stageSetupName};
}

// If "3" and "B" are saved, a list of version "3" gives "B" without a look at configs. A list of
// version "4" draws anew and saves "4" with the name it drew.
std::string RemoteConfigManager::ChooseRandomStringIfNotExist(const std::string& version,
                                                              const std::vector<std::string>& configs,
                                                              const std::string& key) {
    Preferences& preferences = Preferences::Get();
    // Saving the version here makes the comparison below succeed, so a name that was saved without
    // a version, as ReplaceRemoteConfigDataName can leave it, is kept and not drawn over.
    if (!preferences.HasKey(VersionKey)) {
        preferences.SetString(VersionKey, version);
        TraceDraw(fmt::format("{} not in player prefs, setting it to {}...", VersionKey, version));
    }
    if (preferences.GetString(VersionKey) == version && preferences.HasKey(key)) {
        TraceDraw(fmt::format("{} exists in player prefs, returning it...", key));
        return preferences.GetString(key);
    }
    // An empty list has no valid index, so it must be refused before the draw.
    if (configs.empty())
        throw std::runtime_error("it lists no variants");

    // A generator of its own, so that a first launch plays like any other.
    const int index = RandomGenerator(Random::Cosmetic().Next()).Range(0, static_cast<int>(configs.size()));
    // Version and name are saved together, because a kept name counts only under the version saved
    // with it.
    preferences.SetString(VersionKey, version);
    preferences.SetString(key, configs[index]);
    TraceDraw(fmt::format("activeConfigs: <color=yellow> {} </color>", Join(configs, ", ")));
    TraceDraw(
        fmt::format("{} doesn't exist in player prefs, setting it to <color=yellow> {} </color>... randomValue was {}",
                    key, configs[index], index));
    return configs[index];
}

// Leaves the saved version and the running variant alone, so the name holds until the list's
// version changes. It needs a definition in the list, or the next launch falls back to the shipped
// names.
void RemoteConfigManager::ReplaceRemoteConfigDataName(const std::string& name) {
    Preferences::Get().SetString(NameKey, name);
}

} // namespace Game
