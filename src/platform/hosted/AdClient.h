#pragma once

#include "platform/async/Task.h"
#include "platform/base/Enum.h"
#include "platform/base/Event.h"
#include "platform/hosted/Journal.h"
#include "platform/scene/Engine.h"
#include <string>

namespace Platform {

NAMED_ENUM(AdError, NoNetwork, NotReady, NoScreen);

// Stands in for an ad-mediation service, with one rewarded ad at a time. It fetches nothing and earns nothing: the ad
// is the game's own house card, which listens to OnPresent and calls Finish. Showings go to "ads.jsonl" in the data
// folder.
class AdClient : public Module {
public:
    static AdClient& Get() { return Engine::Get<AdClient>(); }

    // Raises OnInitialized a frame later. The stand-in takes any key and keeps none.
    void Initialize(const std::string& key);
    Event<> OnInitialized;

    // Answers a frame later.
    void LoadRewarded(const std::string& unitId);
    bool IsRewardedReady(const std::string& unitId) const { return !unitId.empty() && unitId == _loadedUnit; }
    void ShowRewarded(const std::string& unitId);

    Event<> OnLoaded, OnDisplayed, OnClicked, OnRewardReceived, OnHidden, OnRevenuePaid;
    Event<AdError> OnLoadFailed, OnDisplayFailed;

    // For the house card
    Event<> OnPresent;
    void Finish(bool wasWatchedToEnd);

private:
    std::string _loadedUnit;
    bool _isShowing = false;
    Journal _journal{"ads"};
};

} // namespace Platform
