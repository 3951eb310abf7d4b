/*
 * Shows progress until the game is ready, then starts play by itself. LoadGameScene requests the
 * pause, keeps the callback and starts a routine that polls the GameManager once a frame. When
 * that is ready, the routine calls OnClick_Start, which announces the start and runs the callback.
 * When loading fails, the failure notice takes the bar's place. Starting play does not itself free
 * the pause: that takes FreePause or the disabling of this component.
 */
#include "flow/ui/UILoading.h"

#include "core/OrrowinLogger.h"
#include "core/time/TimeService.h"
#include "data/GameDataManager.h"
#include "flow/GameEvents.h"
#include "flow/GameManager.h"
#include "flow/meta/TutorialService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UIStateService.h"
#include "services/analytics/AnalyticsService.h"

namespace Game {

void UILoading::OnEnable() {
    _tapToStart->OnClick.Subscribe(this, &UILoading::OnClick_Start);
    GameDataManager::OnLoadFailed.Subscribe(this, &UILoading::ShowFailure);
}

void UILoading::OnDisable() {
    FreePause();
    _tapToStart->OnClick.Unsubscribe(this);
    GameDataManager::OnLoadFailed.Unsubscribe(this);
}

void UILoading::LoadGameScene(std::function<void()> onStart) {
    Services::Get<TimeService>().RequestPause(this);
    _extraOnClick = std::move(onStart);
    // A second call replaces the first routine; two of them would each start play.
    StopAllRoutines();
    StartRoutine(LoadingBarCoroutine());
}

Routine UILoading::LoadingBarCoroutine() {
    _loadingSlider->Host().SetActive(true);
    _tapToStart->Host().SetActive(false);
    _failureNotice->SetActive(false);

    // The instance may not exist yet, so it is looked up anew each frame.
    while (!GameManager::Instance() || !GameManager::Instance()->IsGameReady()) {
        if (!GameManager::IsEveryTuningRead()) {
            ShowFailure();
            // Ends without starting play, so the callback does not run and the pause stays.
            co_return;
        }
        if (const GameManager* game = GameManager::Instance())
            _loadingSlider->SetValue(static_cast<float>(game->LoadedAssetsCount()) / GameManager::NeededLoadCount);
        co_await NextFrame();
    }

    OrrowinLogger::Log("[GameFlow] LoadingBarCoroutine: Game is ready");
    Services::Get<AnalyticsService>().TrackFtuxSplashDone();
    Services::Get<AnalyticsService>().TrackSplashDone();
    OnClick_Start();
}

void UILoading::ShowFailure() {
    _loadingSlider->Host().SetActive(false);
    _failureNotice->SetActive(true);
}

void UILoading::OnClick_Start() {
    if (!Services::Get<TutorialService>().HasPlayedTutorial(TutorialStep::HOW_TO_MOVE))
        Services::Get<UIStateService>().SetState(RunStates::Intro, true);
    GameEvents::OnGameStart.Invoke();

    _loadingSlider->Host().SetActive(false);
    _loadingSlider->SetValue(0);
    _tapToStart->Host().SetActive(false);
    if (_extraOnClick)
        _extraOnClick();
}

void UILoading::FreePause() {
    // The service may already be gone when OnDisable calls this.
    if (auto* time = Services::Find<TimeService>())
        time->FreePause(this);
}

} // namespace Game
