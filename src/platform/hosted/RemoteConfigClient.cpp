/*
 * Holds the remote configuration in two stages: Fetch fills one map from the back end, and
 * Activate copies it over the map that GetValue and Keys read, with the defaults behind it.
 */
#include "platform/hosted/RemoteConfigClient.h"

#include "platform/hosted/Backend.h"
#include "platform/storage/JsonReader.h"

namespace Platform {

Task<> RemoteConfigClient::Fetch(double maxCacheAge) {
    if (_fetchTime && Clock::Now() - *_fetchTime < maxCacheAge) {
        co_await NextFrame();
        co_return;
    }
    const std::optional<std::string> text = co_await Backend::Get().Read("remote-config");
    if (!text)
        throw std::runtime_error("The back end has no remote configuration");
    const Json document = Json::Parse(*text);
    // Parsed and checked before anything is cleared, so a throw up to here keeps the earlier
    // values and fetch time.
    JsonReader(document).Expect(Json::Kind::Object);

    _fetched.clear();
    for (std::size_t i = 0; i < document.Size(); ++i)
        _fetched[document.KeyAt(i)] = document[i].IsText() ? document[i].AsText() : document[i].Dump();
    _fetchTime = Clock::Now();
}

bool RemoteConfigClient::Activate() {
    // Replaces the whole map: keys that the latest document lacks drop out of the active values.
    _active = _fetched;
    return !_active.empty();
}

Task<bool> RemoteConfigClient::FetchAndActivate() {
    // A setting of 1500 passes 1.5 seconds. With 0 no answer is young enough, so each call asks
    // the back end.
    co_await Fetch(minimumFetchIntervalMilliseconds / 1000.0);
    co_return Activate();
}

std::string RemoteConfigClient::GetValue(std::string_view key) const {
    // A key that is active with an empty text still counts as found and hides its default.
    for (const Values* values : {&_active, &defaults})
        if (const auto found = values->find(key); found != values->end())
            return found->second;
    return {};
}

std::vector<std::string> RemoteConfigClient::Keys() const {
    Values all = _active;
    // Skips keys that are already active, so each key is listed once, in sorted order.
    all.insert(defaults.begin(), defaults.end());
    std::vector<std::string> keys;
    for (const auto& [key, value] : all)
        keys.push_back(key);
    return keys;
}

} // namespace Platform
