/*
 * Plays a timed introduction as a coroutine started on enabling: first line and portrait, second
 * line, then the close. Closing goes through the UI state, and disabling the popup is what frees
 * the pause it requested.
 */
#include "flow/ui/UICharacterUnlockPopup.h"

#include "core/time/TimeService.h"
#include "data/GameDataManager.h"
#include "flow/ui/RunStates.h"
#include "platform/audio/AudioService.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIStateService.h"
#include "services/analytics/AnalyticsService.h"

namespace Game {
namespace {

constexpr float PortraitStartScale = 2;
constexpr float PortraitSettleSeconds = 2;

// A malformed attribute must not keep the popup, and with it the pause, up for ever.
bool WantsQuickIntro() {
    // Stays false if reading the attribute throws, which selects the normal timings.
    bool quick = false;
    Guarded(typeid(UICharacterUnlockPopup),
            [&] { GameDataManager::Instance()->TryGetGameAttributeSlow("QuickIntro", quick); });
    return quick;
}

void PopIn(SceneObject& line) {
    line.SetActive(true);
    // Starts a little small, and the OutBack ease carries the line slightly past full size before
    // it settles.
    line.SetLocalScale(0.8f);
    Tweens::Scale(line, 1, 0.3f).SetEase(Ease::OutBack);
}

} // namespace

void UICharacterUnlockPopup::OnEnable() {
    Services::Get<TimeService>().RequestPause(this);
    StartRoutine(Introduce(WantsQuickIntro() ? Quick : Normal));
}

void UICharacterUnlockPopup::OnDisable() {
    Services::Get<TimeService>().FreePause(this);
}

Routine UICharacterUnlockPopup::Introduce(Timings timings) {
    _text1->SetActive(false);
    _text2->SetActive(false);
    _portrait->SetEnabled(false);
    Services::Get<AnalyticsService>().TrackFtuxNRIntroLoading();

    co_await WaitForSeconds(timings.firstText);
    Console::Log("ShowText1() after delay");
    PopIn(*_text1);
    StartScalingAnimation();

    // Timings count from the popup's showing, so each wait is a difference: Normal waits 1, 2 and
    // 2 seconds, Quick 0.5, 1 and 3.5.
    co_await WaitForSeconds(timings.secondText - timings.firstText);
    Console::Log("ShowText2() after delay");
    PopIn(*_text2);

    co_await WaitForSeconds(timings.end - timings.secondText);
    Services::Get<AnalyticsService>().TrackFtuxNRIntroDone();
    OnContinue();
}

void UICharacterUnlockPopup::StartScalingAnimation() {
    Console::Log("StartScalingAnimation() scaling animation started");
    _portrait->SetEnabled(true);
    // The portrait shrinks from double size for two seconds. With Normal it settles at second 3,
    // as the second line appears; with Quick it is still shrinking then.
    _portrait->Host().SetLocalScale(PortraitStartScale);
    Engine::Get<AudioService>().Play(_scaleSound);
    Tweens::Scale(_portrait->Host(), 1, PortraitSettleSeconds).SetEase(Ease::Linear);
}

// Introduce ends here as well, so the log line alone does not prove a click.
void UICharacterUnlockPopup::OnContinue() {
    Console::Log("OnContinue() continue button clicked");
    Services::Get<UIStateService>().SetState(RunStates::Intro, false);
}

} // namespace Game
