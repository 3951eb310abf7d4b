/*
 * Builds what the launch starts with: the initialization, the scene transitions with their cover,
 * the start screen and the house ad. AddStartup belongs to the start-up scene, while
 * BuildGameScene calls AddMilestones, so those counters are made anew with each game scene.
 */
#include "app/features/StartupSetup.h"

#include "app/screens/DeveloperScreen.h"
#include "app/screens/HouseAdScreen.h"
#include "app/screens/LoadingScreen.h"
#include "app/ui/Widgets.h"
#include "flow/GameModeSelection.h"
#include "flow/InitializationManager.h"
#include "flow/SceneTransitionManager.h"
#include "flow/ui/UILoading.h"
#include "platform/ui/Canvas.h"
#include "services/account/IdfaInit.h"
#include "services/attribution/SingularLevelCompletionManager.h"
#include "services/attribution/SingularPlaytimeCounter.h"
#include "services/attribution/SingularReturningManager.h"

namespace Game {

namespace {

void BuildCover(SceneTransitionManager& transitions) {
    auto cover = FullScreen(transitions, "LoadingCover", Theme::Order::Loading);
    // The cover has two switches: the group's alpha for fading and the canvas for showing it at
    // all. Both start off, so the first scene is not hidden.
    transitions.loadingCanvasGroup = &cover->Add<CanvasGroup>();
    transitions.loadingCanvasGroup->alpha = 0;
    transitions.loadingOverlay = &BuildLoadingScreen(*cover);
    transitions.versionLabel = Label(cover, "", {.size = Theme::SmallText, .color = Theme::Bone},
                                     {.anchor = BottomRight, .x = -Theme::ScreenMargin, .y = Theme::ScreenMargin});
    transitions.loadingCanvas = cover->Get<Canvas>();
    transitions.loadingCanvas->SetEnabled(false);

    // One order above the cover, so that it lies over the cover as well. Nothing subscribes to its
    // taps here.
    auto blocker = FullScreen(transitions, "RaycastBlocker", Theme::Order::Loading + 1);
    TapArea(blocker, "blocker");
    transitions.raycastBlocker = blocker->Get<Canvas>();
    transitions.raycastBlocker->SetEnabled(false);
}

} // namespace

void AddStartup(SceneObject& root) {
    SceneObject& initialization = root.CreateChild("Initialization");
    // The right side of an assignment is evaluated first, so IdfaInit is on the object before the
    // InitializationManager.
    initialization.Add<InitializationManager>().consent = &initialization.Add<IdfaInit>();
    initialization.Add<SingularReturningManager>();

    SceneObject& transitions = root.CreateChild("SceneTransitions");
    BuildCover(transitions.Add<SceneTransitionManager>());
    BuildDeveloperScreen(transitions.Add<GameModeSelection>());
    BuildHouseAdScreen(root);
}

void AddMilestones(SceneObject& root) {
    SceneObject& milestones = root.CreateChild("Milestones");
    milestones.Add<SingularLevelCompletionManager>();
    milestones.Add<SingularPlaytimeCounter>();
}

} // namespace Game
