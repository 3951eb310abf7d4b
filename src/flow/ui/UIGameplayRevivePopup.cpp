/*
 * Runs the offer to revive, from its price and countdown to one of two ends. OnEnable pauses the
 * game, takes the price and starts the countdown; then a button or the countdown decides. Both
 * ways of paying meet in Revive, which leaves the Revive state and reports to GameProgression,
 * while closing and running out of time meet in OnNotRevive, which enters Defeat. An ad pays only
 * through its signal, so the handlers are registered as it is requested and dropped at its
 * outcome.
 */
#include "flow/ui/UIGameplayRevivePopup.h"

#include "combat/characters/PlayerManager.h"
#include "core/currency/CurrencyIds.h"
#include "core/currency/CurrencyService.h"
#include "core/time/TimeService.h"
#include "flow/GameProgression.h"
#include "flow/ui/RunStates.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIStateService.h"
#include "services/ads/AdsManager.h"

namespace Game {

void UIGameplayRevivePopup::Awake() {
    reviveWithCurrency->OnClick.Subscribe(this, &UIGameplayRevivePopup::OnClick_ReviveWithCurrency);
    reviveWithAd->OnClick.Subscribe(this, &UIGameplayRevivePopup::OnClick_ReviveWithAd);
    close->OnClick.Subscribe(this, &UIGameplayRevivePopup::OnNotRevive);
}

void UIGameplayRevivePopup::OnEnable() {
    Services::Get<TimeService>().RequestPause(this);
    // Kept for the whole offer, so the price shown, checked and charged is the same.
    _revivePrice = GameProgression::Instance()->RevivePrice;
    costReviveText->SetText(fmt::format("{}", _revivePrice));

    const CurrencyDefinition balance = Services::Get<CurrencyService>().GetCurrencyAmount(CurrencyIds::HardCurrency);
    balanceText->SetText(std::to_string(balance.AmountInt()));
    // Judged once on opening, unlike the ad button, which Update judges each frame because an ad
    // can become ready meanwhile.
    reviveWithCurrency->interactable = PlayerManager::Instance()->CanRevive && balance.Amount() >= _revivePrice;
    _countdown = StartRoutine(CountDown());
}

void UIGameplayRevivePopup::Update() {
    reviveWithAd->interactable = PlayerManager::Instance()->CanRevive && Services::Get<AdsManager>().IsRewardedReady();
}

void UIGameplayRevivePopup::OnDisable() {
    Services::Get<TimeService>().FreePause(this);
}

Routine UIGameplayRevivePopup::CountDown() {
    // Counts zero as well: from 5 it shows 5 down to 0 and waits six times before it gives up.
    for (float left = GameProgression::Instance()->ReviveCountdownTime; left >= 0; --left) {
        countdownText->SetText(fmt::format("{}", left));
        co_await WaitForSeconds(1);
    }
    OnNotRevive();
}

void UIGameplayRevivePopup::OnClick_ReviveWithCurrency() {
    _countdown.Stop();
    // Saved at once: nothing else writes the save before the run ends, so a kill meanwhile would hand the price back.
    if (Services::Get<CurrencyService>().PayCurrencyAmount(CurrencyIds::HardCurrency, _revivePrice,
                                                           /*forceSave=*/true))
        Revive(/*wasAd=*/false);
}

void UIGameplayRevivePopup::OnClick_ReviveWithAd() {
    // Stopped before the ad, or defeat could be declared while it is still playing.
    _countdown.Stop();
    auto& ads = Services::Get<AdsManager>();
    // Registered before the ad is shown, so that an immediate failure is heard too.
    ads.OnRewardedAdShown.Register<&UIGameplayRevivePopup::OnRevive>(this);
    ads.OnRewardedAdFailedOrDismissed.Register<&UIGameplayRevivePopup::UnregisterAds>(this);
    ads.ShowRewardedAd();
    GameProgression::Instance()->WatchAdToRevive();
}

void UIGameplayRevivePopup::OnRevive() {
    UnregisterAds();
    Revive(/*wasAd=*/true);
}

// Also handles a failed or dismissed ad, and drops both handlers so that a later ad cannot revive
// twice.
void UIGameplayRevivePopup::UnregisterAds() {
    auto& ads = Services::Get<AdsManager>();
    ads.OnRewardedAdShown.Unregister<&UIGameplayRevivePopup::OnRevive>(this);
    ads.OnRewardedAdFailedOrDismissed.Unregister<&UIGameplayRevivePopup::UnregisterAds>(this);
    GameProgression::Instance()->UnregisterAds();
}

void UIGameplayRevivePopup::Revive(bool wasAd) {
    Services::Get<UIStateService>().SetState(RunStates::Revive, false);
    GameProgression::Instance()->OnRevive(wasAd);
}

void UIGameplayRevivePopup::OnNotRevive() {
    _countdown.Stop();
    Services::Get<UIStateService>().SetState(RunStates::Defeat, true);
}

} // namespace Game
