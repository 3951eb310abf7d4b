#pragma once

#include "core/Singleton.h"
#include "platform/Forward.h"
#include "platform/tween/Tween.h"

namespace Game {

class UILoading;

NAMED_ENUM(TransitionStates, IntroToMain, MainToGame, GameToMain, IntroToGame);

// Every change of scene goes through here: it blocks touches, brings the loading cover up, loads the scene behind it
// and takes the cover down when that scene is ready. Kept across scenes.
class SceneTransitionManager : public Singleton<SceneTransitionManager> {
public:
    static constexpr float FadeTime = 1;     // seconds
    static constexpr float FakeLoadTime = 1; // seconds

    Ref<Canvas> raycastBlocker, loadingCanvas;
    Ref<CanvasGroup> loadingCanvasGroup;
    Ref<UILoading> loadingOverlay;
    Ref<TextLabel> versionLabel; // optional

    // Ignored while another one runs. Throws for a value that is no member.
    void Transition(TransitionStates transitionState);
    void RaycastBlockerActive(bool active);

    // No transition runs and the cover is gone.
    bool IsSettled() const { return !_transition.IsRunning() && !_fade.IsActive(); }

    void Awake() override;

private:
    Routine ChangeScene(TransitionStates transitionState);
    Routine RevealMenu();
    Routine RevealGame();
    void FadeCover(float alpha);
    void OnCoverGone();

    TaskHandle _transition;
    Tween _fade;
};

} // namespace Game
