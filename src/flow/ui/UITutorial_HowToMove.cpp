/*
 * Pauses the game behind a movement hint until the joystick is first pressed. OnEnable waits out a
 * delay before the hint, unless the tutorial has been played. UpdateDisplay serves both showing
 * and hiding, by asking HasMoved; the press reports to GameProgression and calls it again to free
 * the pause.
 */
#include "flow/ui/UITutorial_HowToMove.h"

#include "core/time/TimeService.h"
#include "flow/GameEvents.h"
#include "flow/GameProgression.h"
#include "flow/meta/TutorialService.h"
#include "platform/ui/Joystick.h"
#include "services/analytics/AnalyticsService.h"

namespace Game {
namespace {

constexpr float DelaySeconds = 5; // as long as the companion's introduction lasts

bool HasMoved() {
    return Services::Get<TutorialService>().HasPlayedTutorial(TutorialStep::HOW_TO_MOVE);
}

} // namespace

void UITutorial_HowToMove::Awake() {
    _floatingJoystick->OnPointerDownEvent.Subscribe(this, &UITutorial_HowToMove::OnJoystickPressed);
}

void UITutorial_HowToMove::OnEnable() {
    if (HasMoved())
        return UpdateDisplay();
    StartRoutine(ShowAfterDelay());
}

Routine UITutorial_HowToMove::ShowAfterDelay() {
    co_await WaitForSeconds(DelaySeconds);
    // A press during the delay is covered too: UpdateDisplay then finds the tutorial played and
    // shows nothing.
    if (Host().IsActiveInHierarchy())
        UpdateDisplay();
}

void UITutorial_HowToMove::UpdateDisplay() {
    auto& time = Services::Get<TimeService>();
    _tutorialRoot->SetActive(!HasMoved());
    if (HasMoved())
        return time.FreePause(this);
    // The tutorial counts as started only if play starts while the hint is up, which a quick load never lets happen.
    GameEvents::OnGameStart.Subscribe(this, &UITutorial_HowToMove::OnGameStart);
    time.RequestPause(this);
}

void UITutorial_HowToMove::OnGameStart() {
    Services::Get<AnalyticsService>().TrackFtuxStage1ControlsTutStart();
    GameEvents::OnGameStart.Unsubscribe(this);
}

void UITutorial_HowToMove::OnJoystickPressed() {
    Services::Get<AnalyticsService>().TrackFtuxStage1ControlsTutDone();
    // Has to come before UpdateDisplay, which reads the tutorial record to decide between showing
    // and hiding.
    GameProgression::Instance()->OnTutorialMovePlayed();
    UpdateDisplay();
    // Later presses are ordinary play and must not be reported again.
    _floatingJoystick->OnPointerDownEvent.Unsubscribe(this);
}

} // namespace Game
