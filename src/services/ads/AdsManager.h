#pragma once

#include "core/Prelude.h"
#include "core/Signal.h"

namespace Platform {
enum class AdError;
}

namespace Game {

NAMED_ENUM(AdStatus, None, Loading, Loaded, Showing, Failed);

// Keeps one rewarded ad loaded at all times and shows it on request. A screen registers on both signals just before it
// shows one, and leaves both when either is raised.
class AdsManager : public Service {
public:
    static constexpr const char* RewardedAdUnitId = "rewarded";

    // The reward is earned. The ad closes afterwards.
    Signal<> OnRewardedAdShown;
    // The ad has closed, with or without a reward, or could not be displayed.
    Signal<> OnRewardedAdFailedOrDismissed;

    bool IsRewardedReady() const { return _rewardedAdStatus == AdStatus::Loaded; }
    bool IsRewardedShowing() const { return _rewardedAdStatus == AdStatus::Showing; }
    // Rewarded ads are the only format.
    bool IsAdShowing() const { return IsRewardedShowing(); }

    void LoadRewardedAd();
    // Raises neither signal when no ad is ready.
    void ShowRewardedAd();

    void Preprocess() override { StartTask(this, StartAfterAnalytics()); }

private:
    Task<> StartAfterAnalytics();
    void SetUpRewarded();
    void OnLoaded();
    Task<> RetryLoad(AdError error);
    void OnDisplayFailed(AdError error);
    void OnRewardReceived();
    void OnHidden();

    AdStatus _rewardedAdStatus = AdStatus::None;
    int _rewardedRetryAttempt = 0;
};

} // namespace Game
