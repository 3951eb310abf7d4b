// The course of the chest screen, from the opening chest to the cards.
#include "combat/upgrades/UIChestController.h"

#include "combat/camera/CameraManager.h"
#include "combat/characters/PlayerManager.h"
#include "combat/pickups/ChestController.h"
#include "combat/upgrades/UIChestRewardItemController.h"
#include "combat/upgrades/UpgradeService.h"
#include "core/OrrowinLogger.h"
#include "core/currency/GameRunCurrencyService.h"
#include "core/time/TimeService.h"
#include "flow/GameManager.h"
#include "flow/GameProgression.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiTweens.h"

namespace Game {
namespace {

constexpr float ShadowAlpha = 0.8f;
// Seconds
constexpr float SpotlightTurn = 8;
constexpr float WheelFadeIn = 0.1f;
constexpr float CoinCount = 2;
constexpr float ButtonGrowth = 0.5f;
constexpr float CrossFade = 0.5f;
constexpr float CardInterval = 0.5f;
constexpr float AutoCloseDelay = 2;
constexpr float CameraReturn = 0.5f;

} // namespace

// Brings the reused screen back to its starting state for this chest. Later steps rely on the
// phase, the reward and the empty list of picks set here.
void UIChestController::PrepareUI(ChestController& chest) {
    _lastChestController = chest;
    _phase = Phase::Opening;
    _rewardCount = chest.RewardCount();
    _rewardCoin = chest.RewardCoin();
    _areCoinsPaid = false;
    _pickedWeaponTypes.clear();

    for (CanvasGroup* part : {_spinPanelCanvasGroup, _rewardPanelCanvasGroup}) {
        // A fade still running would overwrite the alpha set next.
        Tweens::Kill(*part);
        part->alpha = 0;
    }
    _backgroundShadow->color.a = 0;
    closeButton->OnClick.Unsubscribe(this);
    closeButton->interactable = false;
    Tweens::Kill(closeButton->Host());
    closeButton->Host().SetLocalScale(0);
    for (UIChestRewardItemController* card : rewardItems)
        card->Show(false);

    _heartAnimator->SetSpeed(1);
    // A trigger left unused by the last chest could otherwise fire and take the heart out of its
    // normal state.
    _heartAnimator->ResetTrigger("AmpedUp");
    _heartAnimator->ResetTrigger("Explode");
    _heartAnimator->SetTrigger("Normal");

    _spotlightTween.Kill();
    spotlightRect->SetLocalRotation(0);
    // Each loop goes on from the angle where the last one ended, and the linear ease keeps the
    // speed even, so the light turns without a jerk, one round in 8 seconds.
    _spotlightTween = Tweens::Rotate(*spotlightRect, -360, SpotlightTurn)
                          .SetEase(Ease::Linear)
                          .SetLoops(Tween::Forever, LoopType::Incremental);
}

void UIChestController::ToggleSkipButton(bool shown) {
    _skipPanel->SetActive(shown);
}

void UIChestController::StartSpin() {
    _phase = Phase::Spinning;
    Tweens::Fade(*_backgroundShadow, ShadowAlpha, WheelFadeIn);
    Tweens::Fade(*_spinPanelCanvasGroup, 1, WheelFadeIn);
    try {
        _selectedIndices = FillChestAndReturnPickedIndices();
    } catch (const std::out_of_range&) { // logged where it was found; the chest still pays its coins
        return ClosePanel();
    }
    // The wheel and the coin count run side by side, so neither waits for the other.
    _spinRoutine = StartRoutine(SpinWheel());
    _coinRoutine = StartRoutine(AnimateCoinText());
}

void UIChestController::OnClickSkip() {
    // ClosePanel clears the chest, so a click after closing does nothing.
    if (!_lastChestController)
        return;
    // One button serves the whole course, and the phase decides what a click cuts short.
    switch (_phase) {
    case Phase::Opening: return _lastChestController->SkipAnimation();
    case Phase::Spinning: return SkipSpinWheel();
    case Phase::Settled: return ShowRewardsInstantly();
    case Phase::Over: return;
    }
}

Routine UIChestController::AnimateCoinText() {
    for (float elapsed = 0; elapsed < CoinCount;) {
        elapsed += Clock::DeltaTime();
        // With 40 coins the text shows 10 after half a second, since 0.5 / 2 * 40 = 10. The clamp
        // keeps a last frame that runs past 2 seconds from showing more than the reward.
        coinText->SetText(std::to_string(RoundToInt(Clamp01(elapsed / CoinCount) * static_cast<float>(_rewardCoin))));
        co_await NextFrame();
    }
    PayCoins();
}

void UIChestController::PayCoins() {
    coinText->SetText(std::to_string(_rewardCoin));
    // Both the end of the count and ClosePanel come here, and the flag makes sure that the coins
    // are added once per chest.
    if (!std::exchange(_areCoinsPaid, true))
        Services::Get<GameRunCurrencyService>().AddGameRunCurrencyAmount(CurrencyIds::SoftCurrency,
                                                                         static_cast<float>(_rewardCoin));
}

void UIChestController::OnSpinComplete() {
    _phase = Phase::Settled;
    ToggleSkipButton(false);
    GameProgression::Instance()->OnChestSpinDone();
    // The upgrades are applied before any card is shown, so closing the screen early does not lose
    // them.
    for (const WeaponType kind : _pickedWeaponTypes)
        Services::Get<UpgradeService>().DoUpgrade(kind, *PlayerManager::Instance()->WeaponsHandler());

    // The same button has two jobs: its first press leads to the cards, and the next one closes
    // the screen.
    BindCloseButton(&UIChestController::ShowRewardPanel);
    closeButton->interactable = true;
    Tweens::Scale(closeButton->Host(), 1, ButtonGrowth).SetEase(Ease::OutBack);
    if (GameManager::Instance()->TestMode == TestModeEnum::AutoMoveUpgrade)
        StartRoutine(AutoClosePanel());
}

void UIChestController::BindCloseButton(void (UIChestController::*handler)()) {
    // Dropping the former handler first keeps a single press from running both steps.
    closeButton->OnClick.Unsubscribe(this);
    closeButton->OnClick.Subscribe(this, handler);
}

void UIChestController::ShowRewardPanel() {
    ToggleSkipButton(true);
    Tweens::Fade(*_spinPanelCanvasGroup, 0, CrossFade);
    Tweens::Fade(*_rewardPanelCanvasGroup, 1, CrossFade);
    // The button stays locked during the cross-fade, until ShowCards unlocks it.
    closeButton->interactable = false;
    BindCloseButton(&UIChestController::ClosePanel);
    // The call is kept so that a skip or a close can cancel it. A single card appears without
    // animation.
    _rewardsShowTween = Tweens::DelayedCall(this, CrossFade, [this] { ShowCards(_pickedWeaponTypes.size() > 1); });
}

void UIChestController::ShowRewardsInstantly() {
    // Otherwise the delayed call would show the cards a second time.
    _rewardsShowTween.Kill();
    ShowCards(/*animated=*/false);
}

void UIChestController::ShowCards(bool animated) {
    // From here on a skip has no effect, as the cards are already out.
    _phase = Phase::Over;
    ToggleSkipButton(false);
    closeButton->interactable = true;
    if (_pickedWeaponTypes.empty())
        OrrowinLogger::LogWarning("UIChestController => picked weapon types is empty, it should be not!!!");
    for (std::size_t i = 0; i < _pickedWeaponTypes.size(); ++i) {
        // The cards start half a second apart: three of them at 0, 0.5 and 1 second.
        if (animated)
            rewardItems.at(i)->ShowWithAnimate(static_cast<float>(i) * CardInterval);
        else
            rewardItems.at(i)->Show(true);
    }
}

Routine UIChestController::AutoClosePanel() {
    // The wait begins when the spin completes and ends in closing, whether or not the cards have
    // been shown.
    co_await WaitForSeconds(AutoCloseDelay);
    ClosePanel();
}

void UIChestController::ClosePanel() {
    PayCoins(); // in case a spin tuned shorter than the count has left them unpaid
    // This also cancels a pending automatic close when the button was quicker.
    StopAllRoutines();
    _rewardsShowTween.Kill();
    _spotlightTween.Kill();
    _phase = Phase::Over;
    // The pause is released under the chest that the screen was opened for, and the pointer is
    // already cleared when the call begins.
    Services::Get<TimeService>().FreePause(std::exchange(_lastChestController, nullptr));
    Close();
    CameraManager::Instance()->MoveToPlayer(CameraReturn);
    GameProgression::Instance()->OnChestPopupClose();
}

} // namespace Game
