/*
 * Runs a cycle of loading and showing an ad, driven by the ad client's signals. Once analytics has
 * been started the client is initialised, and its answer subscribes the handlers and asks for the
 * first load. From there _rewardedAdStatus follows the ad from Loading to Loaded and Showing, and
 * back to Loading when it closes. A failed load is tried again after a growing delay, a failed
 * display at once.
 */
#include "services/ads/AdsManager.h"

#include "core/OrrowinLogger.h"
#include "platform/hosted/AdClient.h"
#include "platform/hosted/Device.h"
#include "platform/hosted/GameAnalyticsClient.h"

namespace Game {

namespace {

// The delay between failed loads doubles this often, up to 64 s.
constexpr int MaxRetryDoublings = 6;

} // namespace

Task<> AdsManager::StartAfterAnalytics() {
    while (!GameAnalyticsClient::Get().IsInitializeCalled())
        co_await NextFrame();
    // Subscribed first, so that an answer given within Initialize is heard.
    AdClient::Get().OnInitialized.Subscribe(this, &AdsManager::SetUpRewarded);
    AdClient::Get().Initialize(Device::Get().settings.AdsKey);
}

void AdsManager::SetUpRewarded() {
    OrrowinLogger::Log("Ad SDK initialized");
    AdClient& client = AdClient::Get();
    client.OnLoaded.Subscribe(this, &AdsManager::OnLoaded);
    client.OnLoadFailed.Subscribe(this, [this](AdError error) { StartTask(this, RetryLoad(error)); });
    client.OnDisplayFailed.Subscribe(this, &AdsManager::OnDisplayFailed);
    client.OnDisplayed.Subscribe(this, [] { OrrowinLogger::Log("Rewarded ad displayed"); });
    client.OnClicked.Subscribe(this, [] { OrrowinLogger::Log("Rewarded ad clicked"); });
    client.OnHidden.Subscribe(this, &AdsManager::OnHidden);
    client.OnRewardReceived.Subscribe(this, &AdsManager::OnRewardReceived);
    client.OnRevenuePaid.Subscribe(this, [] { OrrowinLogger::Log("Rewarded ad revenue paid"); });

    // A load asked for before now had nobody to hear its answer.
    _rewardedAdStatus = AdStatus::None;
    LoadRewardedAd();
}

void AdsManager::LoadRewardedAd() {
    // The status is what keeps loads from overlapping, so whatever ends a load has to change it,
    // as OnLoaded and RetryLoad do.
    if (_rewardedAdStatus == AdStatus::Loading)
        return OrrowinLogger::Log("Rewarded Ad is already loading");
    _rewardedAdStatus = AdStatus::Loading;
    OrrowinLogger::Log("Loading Rewarded Ad");
    AdClient::Get().LoadRewarded(RewardedAdUnitId);
}

void AdsManager::ShowRewardedAd() {
    // Leaves the status alone when refused, so a load under way is not disturbed.
    if (!AdClient::Get().IsRewardedReady(RewardedAdUnitId))
        return OrrowinLogger::LogWarning("Ad not ready");
    // Set before the call, so that a failure reported from within it is not overwritten.
    _rewardedAdStatus = AdStatus::Showing;
    AdClient::Get().ShowRewarded(RewardedAdUnitId);
}

void AdsManager::OnLoaded() {
    _rewardedAdStatus = AdStatus::Loaded;
    OrrowinLogger::Log("Rewarded ad loaded");
    // The next failure starts again from the shortest delay.
    _rewardedRetryAttempt = 0;
}

Task<> AdsManager::RetryLoad(AdError error) {
    // The first failure waits 1 << 1 = 2 s, the second 4 s, and from the sixth on it stays at 1 <<
    // 6 = 64 s.
    const int delay = 1 << std::min(++_rewardedRetryAttempt, MaxRetryDoublings);
    OrrowinLogger::LogWarning(fmt::format("Load failed: {}\nRetrying in {}s...", EnumName(error), delay));
    // Must not stay Loading, or the load after the wait would be turned away as a second one.
    _rewardedAdStatus = AdStatus::Failed;
    co_await WaitForSeconds(static_cast<float>(delay));
    // Another load may have got through meanwhile, and its ad may be on the screen.
    if (!IsRewardedShowing())
        LoadRewardedAd();
}

void AdsManager::OnDisplayFailed(AdError error) {
    OrrowinLogger::LogWarning("Rewarded ad failed to display with error code: " + EnumName(error));
    _rewardedAdStatus = AdStatus::Failed;
    // The next load is asked for before the listeners are told, so they no longer find the status
    // at Showing. OnHidden keeps the same order.
    LoadRewardedAd();
    OnRewardedAdFailedOrDismissed.Invoke();
}

void AdsManager::OnRewardReceived() {
    OrrowinLogger::Log("Rewarded ad received reward");
    OnRewardedAdShown.Invoke();
}

void AdsManager::OnHidden() {
    OrrowinLogger::Log("Rewarded ad dismissed");
    LoadRewardedAd();
    OnRewardedAdFailedOrDismissed.Invoke();
}

} // namespace Game
