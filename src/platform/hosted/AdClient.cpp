/*
 * Walks one rewarded ad through its life by events: loading remembers a unit a frame later,
 * showing uses it up and raises OnPresent, and Finish journals the result and ends the showing.
 */
#include "platform/hosted/AdClient.h"

#include "platform/net/Http.h"

namespace Platform {

void AdClient::Initialize(const std::string& /*key*/) {
    CallNextFrame(this, [this] { OnInitialized.Invoke(); });
}

void AdClient::LoadRewarded(const std::string& unitId) {
    CallNextFrame(this, [this, unitId] {
        if (!Http::Get().IsReachable())
            return OnLoadFailed.Invoke(AdError::NoNetwork);
        _loadedUnit = unitId;
        OnLoaded.Invoke();
    });
}

void AdClient::ShowRewarded(const std::string& unitId) {
    if (!IsRewardedReady(unitId))
        return OnDisplayFailed.Invoke(AdError::NotReady);
    // Used up before the checks below, so a showing that fails on them needs a new load too.
    _loadedUnit.clear();
    if (!Http::Get().IsReachable())
        return OnDisplayFailed.Invoke(AdError::NoNetwork);
    if (!OnPresent.HasSubscribers())
        return OnDisplayFailed.Invoke(AdError::NoScreen);

    // Set before OnPresent, because Finish ignores a call while it is false.
    _isShowing = true;
    OnPresent.Invoke();
    OnDisplayed.Invoke();
}

void AdClient::Finish(bool wasWatchedToEnd) {
    if (!std::exchange(_isShowing, false))
        return;
    _journal.Write(Json().Set("shown", "house card").Set("rewarded", wasWatchedToEnd));
    if (wasWatchedToEnd)
        OnRewardReceived.Invoke();
    OnHidden.Invoke();
}

} // namespace Platform
