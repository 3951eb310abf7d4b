/*
 * Runs a list of tutorial steps over the buttons of the upgrade screen. Awake removes the object
 * when the tutorial is not due. Otherwise LockScreen switches off the buttons below root, and
 * StartShowingTutorial raises the overlay and shows the first step after a short delay. A click on
 * the step's button, direct or passed on by the overlay, leads to ShowNextStep, which moves the
 * shared index on until the list ends. LockScreen has to run before the first step, or it would
 * switch that step's button off again.
 */
#include "combat/upgrades/UIUpgradePopupTutorial.h"

#include "core/OrrowinLogger.h"
#include "data/GameDataManager.h"
#include "flow/meta/TutorialService.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

namespace Game {
namespace {

constexpr float FirstStepDelay = 0.3f;  // engine seconds
constexpr Vec2 FingerSpot{0.86f, 0.6f}; // of the element, where the hand hides the least

} // namespace

void UIUpgradePopupTutorial::Awake() {
    canvasTutorial->SetActive(false);
    overlay->Host().SetActive(false);
    overlay->OnClick.Subscribe(this, [this] {
        // No button is set during the delay before the first step, so a tap in that time is
        // dropped.
        if (_currentButton)
            _currentButton->Click();
    });
    // A malformed attribute is logged and counts as false.
    Guarded(typeid(*this), [this] {
        GameDataManager::Instance()->TryGetGameAttributeSlow("SkipUpgradeTutorial", _skipUpgradeTutorial);
    });
    if (!IsDue())
        Destroy(Host());
}

bool UIUpgradePopupTutorial::IsDue() const {
    return !_skipUpgradeTutorial &&
           !Services::Get<TutorialService>().HasPlayedTutorial(Game::TutorialStep::HOW_TO_UPGRADE);
}

void UIUpgradePopupTutorial::LockScreen() {
    if (IsDue())
        SetScreenInteractable(false);
}

void UIUpgradePopupTutorial::StartShowingTutorial() {
    if (!IsDue())
        return;
    overlay->Host().SetActive(true);
    Tweens::DelayedCall(this, FirstStepDelay, [this] { ShowTutorialStep(_currentStepIndex); });
}

void UIUpgradePopupTutorial::ShowTutorialStep(int index) {
    OrrowinLogger::Log(fmt::format("ShowTutorialStep {} tutorialSteps.Length {}", index, tutorialSteps.size()));
    if (index >= std::ssize(tutorialSteps))
        return;
    SceneObject& element = *tutorialSteps[index].elementToHighlight;
    canvasTutorial->SetActive(true);
    HighlightElement(element);
    tutorialText->SetText(tutorialSteps[index].tutorialText);
    const Rect area = element.Get<RectTransform>()->ScreenRect();
    // An element at (100, 200) that measures 200 by 50 puts the hand at (100 + 172, 200 + 30) =
    // (272, 230).
    tap->screenPosition = area.min + area.Size() * FingerSpot;

    _currentButton = element.GetInChildren<Button>();
    if (!_currentButton)
        return;
    // Dropping an earlier subscription first keeps one click from advancing two steps when a step
    // is shown twice.
    _currentButton->OnClick.Unsubscribe(this);
    _currentButton->OnClick.Subscribe(this, &UIUpgradePopupTutorial::ShowNextStep);
    _currentButton->interactable = true;
    // LockScreen reaches these too if this object sits below root, and the overlay has to take
    // taps in order to pass them on.
    for (Button* own : Host().GetAllInChildren<Button>())
        own->interactable = true;
}

void UIUpgradePopupTutorial::ShowNextStep() {
    OrrowinLogger::Log(fmt::format("ShowNextStep {}", _currentStepIndex));
    // Locks the finished step's button again. If the next step uses the same one, ShowTutorialStep
    // unlocks it.
    _currentButton->interactable = false;
    _currentButton->OnClick.Unsubscribe(this);
    if (++_currentStepIndex < std::ssize(tutorialSteps))
        return ShowTutorialStep(_currentStepIndex);

    // The flag is set after the last step alone, so a tutorial left halfway stays due and starts
    // again from step 0.
    Services::Get<TutorialService>().SetPlayedTutorial(Game::TutorialStep::HOW_TO_UPGRADE);
    RemoveHighlight();
    SetScreenInteractable(true);
    Destroy(Host());
}

void UIUpgradePopupTutorial::HighlightElement(SceneObject& element) {
    RemoveHighlight();
    _currentHighlightCanvas = element.Add<Canvas>(1);
}

void UIUpgradePopupTutorial::RemoveHighlight() {
    // The exchange clears the field before the canvas goes, so a second call finds null and does
    // nothing.
    if (Canvas* canvas = std::exchange(_currentHighlightCanvas, nullptr))
        Destroy(*canvas);
}

void UIUpgradePopupTutorial::SetScreenInteractable(bool interactable) {
    for (Button* button : root->GetAllInChildren<Button>())
        button->interactable = interactable;
}

} // namespace Game
