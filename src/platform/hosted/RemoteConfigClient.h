#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/scene/Engine.h"

namespace Platform {

// The back end's "remote-config" document: keys to texts, where a value that is no string counts as its JSON. Fetched
// values change nothing until they are activated, and last until the application ends.
class RemoteConfigClient : public Module {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    static RemoteConfigClient& Get() { return Engine::Get<RemoteConfigClient>(); }

    // Asks the back end, unless the last answer is younger than that many seconds. Throws when it fails.
    Task<> Fetch(double maxCacheAge);
    // Puts the last fetched values in force; false when there are none.
    bool Activate();
    Task<bool> FetchAndActivate();

    // The active value, else the default, else empty.
    std::string GetValue(std::string_view key) const;
    std::vector<std::string> Keys() const;

    Values defaults;
    int minimumFetchIntervalMilliseconds = 0; // the cache age of FetchAndActivate

private:
    Values _fetched, _active;
    std::optional<double> _fetchTime;
};

} // namespace Platform
