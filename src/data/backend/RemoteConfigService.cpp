/*
 * Brings the remote configuration up to date and holds reads back until that attempt has ended.
 * Preprocess starts it without waiting, and a flag marks it as running, which both read methods
 * poll once a frame. They then take what the shared client holds, even after a failed attempt.
 */
#include "data/backend/RemoteConfigService.h"

#include "core/OrrowinLogger.h"
#include "platform/hosted/RemoteConfigClient.h"

namespace Game {
namespace {

constexpr int MinimumFetchIntervalMilliseconds = 10000;

} // namespace

void RemoteConfigService::Preprocess() {
    StartTask(this, Activate());
}

Task<std::optional<std::string>> RemoteConfigService::GetRaw(std::string key) {
    co_await WaitForActivation();
    std::string text = RemoteConfigClient::Get().GetValue(key);
    // The client's empty text is taken as a missing value, so a key published with an empty value
    // counts as missing too.
    if (text.empty()) {
        OrrowinLogger::LogError(fmt::format("RemoteConfigService: key '{}' loaded returned empty", key));
        co_return std::nullopt;
    }
    co_return text;
}

Task<std::map<std::string, std::string>> RemoteConfigService::GetGroup(std::string groupName) {
    co_await WaitForActivation();
    std::map<std::string, std::string> group;
    // The underscore keeps similar groups apart: "wave" takes "wave_1" but not "waves_1". The
    // result keeps the whole key.
    for (const std::string& key : RemoteConfigClient::Get().Keys())
        if (key.starts_with(groupName + "_"))
            group[key] = RemoteConfigClient::Get().GetValue(key);
    co_return group;
}

Task<> RemoteConfigService::Activate() {
    _isActivating = true;
    RemoteConfigClient& client = RemoteConfigClient::Get();
    client.minimumFetchIntervalMilliseconds = MinimumFetchIntervalMilliseconds;
    client.defaults.clear();
    try {
        const bool activated = co_await client.FetchAndActivate();
        if (!activated)
            OrrowinLogger::LogError("RemoteConfigService: Could not sync - reason: ");
    } catch (const std::exception& error) {
        OrrowinLogger::LogError(fmt::format("RemoteConfigService: Could not initialized - reason: {}", error.what()));
    }
    // Reached after an exception as well; if the flag stayed up, readers would wait forever.
    _isActivating = false;
}

Task<> RemoteConfigService::WaitForActivation() {
    while (_isActivating)
        co_await NextFrame();
}

} // namespace Game
