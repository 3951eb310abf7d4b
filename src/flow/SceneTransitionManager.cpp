/*
 * Runs a change of scene as one routine: cover up, load, reveal, touches back on. Transition
 * starts it and refuses a second one while it runs; FadeCover owns the single cover tween, and
 * OnCoverGone does the closing work when a fade to 0 completes. The menu is revealed as soon as it
 * has loaded, whereas the game scene leaves the moment to the loading overlay and keeps touches
 * blocked until the game is under way.
 */
#include "flow/SceneTransitionManager.h"

#include "enemies/waves/WaveTimetable.h"
#include "flow/GameManager.h"
#include "flow/GameModeHolder.h"
#include "flow/SceneEvents.h"
#include "flow/SceneHolder.h"
#include "flow/ui/UILoading.h"
#include "platform/hosted/Device.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiTweens.h"
#include "services/analytics/AnalyticsService.h"

namespace Game {

namespace {

struct Route {
    SceneNames from, to;
};

Route RouteOf(TransitionStates transitionState) {
    using enum SceneNames;
    switch (transitionState) {
    case TransitionStates::IntroToMain: return {InitScene, MainMenu};
    case TransitionStates::MainToGame: return {MainMenu, GameScene};
    case TransitionStates::GameToMain: return {GameScene, MainMenu};
    case TransitionStates::IntroToGame: return {InitScene, GameScene};
    }
    throw std::out_of_range("transitionState: " + EnumName(transitionState));
}

// Polled while the game scene starts, when there may be no GameManager yet; that counts as not
// under way.
bool IsGameUnderWay() {
    const GameManager* game = GameManager::Instance();
    return game && game->IsGameReady() && GameModeHolder::GameModeSelected;
}

} // namespace

void SceneTransitionManager::Awake() {
    // A scene loaded again can bring a second copy of this object. The copy removes itself, and
    // the kept one stays the instance.
    if (Instance() != this)
        return Destroy(Host());
    KeepAcrossScenes(Host());
    if (versionLabel)
        versionLabel->SetText("v" + Device::ApplicationVersion());
}

void SceneTransitionManager::Transition(TransitionStates transitionState) {
    // The route is worked out before anything changes, so an invalid value throws with touches
    // still enabled and no routine started.
    const Route route = RouteOf(transitionState);
    if (_transition.IsRunning())
        return;
    RaycastBlockerActive(true);
    SceneHolder::SetPreviousScene(route.from);
    _transition = StartRoutine(ChangeScene(transitionState));

    if (transitionState == TransitionStates::GameToMain) {
        SceneEvents::OnSceneTransitionGameToMain.Invoke();
        Services::Get<WaveTimetable>().OnGameToMainTransition();
    }
}

void SceneTransitionManager::RaycastBlockerActive(bool active) {
    raycastBlocker->SetEnabled(active);
}

Routine SceneTransitionManager::ChangeScene(TransitionStates transitionState) {
    FadeCover(1);
    co_await WaitForSeconds(FadeTime);
    // Forces the cover to its end value, in case the tween lags behind the wait. It must precede
    // KillAll, which could otherwise leave the cover half transparent.
    _fade.Complete();
    if (transitionState == TransitionStates::GameToMain) {
        Tweens::KillAll();
        // Together with the fade this makes 1 + 1 = 2 seconds before the load begins, the time
        // that listeners to OnSceneTransitionGameToMain can count on.
        co_await WaitForSeconds(FakeLoadTime);
    }

    const SceneNames target = RouteOf(transitionState).to;
    Future<> load = Engine::Get<SceneLoader>().LoadAsync(SceneHolder::GetSceneName(target));
    co_await load;

    const Routine reveal = target == SceneNames::GameScene ? RevealGame() : RevealMenu();
    co_await reveal;
    RaycastBlockerActive(false);
}

Routine SceneTransitionManager::RevealMenu() {
    FadeCover(0);
    co_await WaitForSeconds(FadeTime);
}

Routine SceneTransitionManager::RevealGame() {
    // The overlay receives the fade as a callback and decides when to call it, so the wait below
    // is for the game and not for the cover.
    loadingOverlay->LoadGameScene([this] { FadeCover(0); });
    co_await WaitUntil(IsGameUnderWay);
}

void SceneTransitionManager::FadeCover(float alpha) {
    loadingCanvas->SetEnabled(true);
    // A fade still running is dropped first, or two tweens would pull the alpha in different
    // directions.
    _fade.Kill();
    _fade = Tweens::Fade(*loadingCanvasGroup, alpha, FadeTime).SetEase(Ease::InOutSine);
    if (alpha <= 0)
        _fade.OnComplete([this] { OnCoverGone(); });
}

// Runs after a reveal of either scene, hence the check: a stage start is tracked only when the
// game scene is the active one.
void SceneTransitionManager::OnCoverGone() {
    loadingCanvas->SetEnabled(false);
    loadingOverlay->FreePause();
    if (SceneHolder::IsSceneActive(SceneNames::GameScene))
        Services::Get<AnalyticsService>().TrackStageStart();
}

} // namespace Game
