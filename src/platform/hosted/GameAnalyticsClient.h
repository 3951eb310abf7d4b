#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/Event.h"
#include "platform/hosted/Journal.h"
#include "platform/scene/Engine.h"

namespace Platform {

// Stands in for a game-analytics service. It sends nothing: events go to "game-analytics.jsonl" in the data folder.
class GameAnalyticsClient : public Module {
public:
    static GameAnalyticsClient& Get() { return Engine::Get<GameAnalyticsClient>(); }

    // Raises OnInitialized a frame later, with false when there is no network.
    void Initialize();
    bool IsInitializeCalled() const { return _isInitializeCalled; }
    Event<bool> OnInitialized;

    // Status: 0 undefined, 1 start, 2 complete, 3 fail. One to three parts.
    void NewProgressionEvent(int status, const std::vector<std::string>& parts, std::optional<int> score = {});
    void NewDesignEvent(std::string_view eventId, std::optional<float> value = {});
    // Number 1, 2 or 3.
    void SetCustomDimension(int number, std::string_view value);

    // Such a service has remote values of its own. This one never gets any.
    bool IsRemoteConfigsReady() const { return false; }
    std::string GetRemoteConfigsValue(std::string_view /*key*/) const { return {}; }
    Event<> OnRemoteConfigsUpdated;

private:
    Journal _journal{"game-analytics"};
    bool _isInitializeCalled = false;
};

} // namespace Platform
