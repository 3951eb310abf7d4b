/*
 * Connects a button to the shared ads service: a click registers for the reward and for the end of
 * the ad, then asks for the ad. The end takes both registrations off, so that an ad shown later
 * from elsewhere does not reward this button.
 */
#include "services/ads/RewardedAdButton.h"

#include "platform/ui/Button.h"
#include "services/ads/AdsManager.h"

namespace Game {

void RewardedAdButton::Awake() {
    _button = Host().Get<Button>();
    _button->OnClick.Subscribe(this, &RewardedAdButton::OnButtonClicked);
}

void RewardedAdButton::Update() {
    _button->interactable = Services::Get<AdsManager>().IsRewardedReady();
}

void RewardedAdButton::OnButtonClicked() {
    auto& ads = Services::Get<AdsManager>();
    // Both are registered before the ad is asked for, so that a signal raised within that call is
    // not missed.
    ads.OnRewardedAdShown.Register<&RewardedAdButton::GetReward>(this);
    ads.OnRewardedAdFailedOrDismissed.Register<&RewardedAdButton::Unregister>(this);
    ads.ShowRewardedAd();
}

void RewardedAdButton::Unregister() {
    auto& ads = Services::Get<AdsManager>();
    ads.OnRewardedAdShown.Unregister<&RewardedAdButton::GetReward>(this);
    ads.OnRewardedAdFailedOrDismissed.Unregister<&RewardedAdButton::Unregister>(this);
}

} // namespace Game
