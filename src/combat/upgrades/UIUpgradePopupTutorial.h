#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"
#include "platform/Forward.h"

namespace Game {

// Walks a new player through the level-up screen: one element at a time is lifted out of the dark and unlocked, and a
// tap anywhere counts as a tap on it. Once played, or when the game attribute "SkipUpgradeTutorial" says so, it
// destroys its own object.
class UIUpgradePopupTutorial final : public Component {
public:
    struct TutorialStep {
        std::string tutorialText;
        Ref<SceneObject> elementToHighlight; // with the button to tap on or below it
    };

    // Set by the builder
    Ref<TextLabel> tutorialText;
    Ref<RectTransform> tap; // the hand
    Ref<Button> overlay;
    std::vector<TutorialStep> tutorialSteps;
    Ref<SceneObject> root; // the screen
    Ref<SceneObject> canvasTutorial;

    // For the screen: when it has dealt its cards, and when it has come to rest.
    void LockScreen();
    void StartShowingTutorial();

    void Awake() override;

private:
    bool IsDue() const;
    void ShowTutorialStep(int index);
    void ShowNextStep();
    void HighlightElement(SceneObject& element);
    void RemoveHighlight();
    void SetScreenInteractable(bool interactable);

    Ref<Canvas> _currentHighlightCanvas;
    Ref<Button> _currentButton;
    int _currentStepIndex = 0;
    bool _skipUpgradeTutorial = false;
};

} // namespace Game
