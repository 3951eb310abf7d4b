#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/Prelude.h"
#include "platform/storage/Json.h"

namespace Game {

// Reads the remote configuration by key. On its first request it fetches and activates once more, and every read waits
// for that to end, well or badly.
class RemoteConfigService : public Service {
public:
    void Preprocess() override;

    bool IsActivating() const { return _isActivating; }

    // Nothing, and an error line, for a key without a value.
    Task<std::optional<std::string>> GetRaw(std::string key);

    // Throws JsonError when the value is not a T.
    template <class T>
    Task<std::optional<T>> Get(std::string key) {
        const std::optional<std::string> text = co_await GetRaw(key);
        if (!text)
            co_return std::nullopt;
        co_return FromJsonText<T>(*text);
    }

    // The keys that start with the group's name and an underscore, with their values.
    Task<std::map<std::string, std::string>> GetGroup(std::string groupName);

private:
    Task<> Activate();
    Task<> WaitForActivation();

    bool _isActivating = false;
};

} // namespace Game
