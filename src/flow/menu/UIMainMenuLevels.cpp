/*
 * Lets the player step through three stages, slides the picture row to the selected one and starts
 * it on a click. Select keeps _levelIndex within the unlocked stages, and Slide moves the row
 * toward that index in each Update. Update also asks for the next unlock popup, so waiting
 * announcements follow one another. The spire is a separate UI state whose flag is kept here.
 */
#include "flow/menu/UIMainMenuLevels.h"

#include "core/save/SaveService.h"
#include "flow/GameProgression.h"
#include "flow/menu/UIStageView.h"
#include "flow/menu/UnlockPopups.h"
#include "flow/meta/Unlocks.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIStateService.h"

namespace Game {

void UIMainMenuLevels::Awake() {
    for (Button* start : _btnStart)
        start->OnClick.Subscribe(this, &UIMainMenuLevels::OnClickPlay);
    _btnHunt->OnClick.Subscribe(this, &UIMainMenuLevels::OnClickPlay);
    _previous->OnClick.Subscribe(this, [this] { Select(_levelIndex - 1); });
    _next->OnClick.Subscribe(this, [this] { Select(_levelIndex + 1); });
    _btnSpire->OnClick.Subscribe(this, &UIMainMenuLevels::ToggleSpire);
}

void UIMainMenuLevels::OnEnable() {
    // A waiting Level2 announcement brings up that stage first. This must be read before
    // ShowNextUnlockPopup, which takes the id off the same list.
    Select(Services::Get<SaveService>().Record().UnlockedStagesNotifications.Contains(LevelIds::Level2) ? 1 : 0);
    // The row is put in place at once, so that a visit does not begin with a slide.
    _levelGroupRoot->SetLocalPosition({UIStageView::RowXFor(_levelIndex), 0, 0});
    const bool hasSpire = Services::Get<SaveService>().Record().UnlockedFeatures.Contains(Unlocks::Spire);
    _btnSpire->Host().SetActive(hasSpire);
    _btnSpireLock->Host().SetActive(!hasSpire);
    ShowNextUnlockPopup();
}

void UIMainMenuLevels::OnDisable() {
    if (_isSpireVisible)
        ToggleSpire();
}

void UIMainMenuLevels::Update() {
    _btnStart.front()->interactable = _levelIndex != 2;
    Slide();
    ShowNextUnlockPopup();
}

void UIMainMenuLevels::OnClickPlay() {
    GameProgression::Instance()->OnMainMenu_ClickStart(_levelIndex);
}

void UIMainMenuLevels::Select(int index) {
    const HashArray& unlocked = Services::Get<SaveService>().Record().UnlockedStages;
    // Only the highest unlocked stage counts: with Level3 in the list, index 2 can be reached
    // whether or not Level2 is there.
    const int last = unlocked.Contains(LevelIds::Level3) ? 2 : unlocked.Contains(LevelIds::Level2) ? 1 : 0;
    // Callers may pass one step too far: -1 becomes 0, and anything above the last unlocked stage
    // becomes that stage.
    _levelIndex = std::clamp(index, 0, last);
    _previous->Host().SetActive(_levelIndex > 0);
    _next->Host().SetActive(_levelIndex < last);
}

// One exact step of a critically damped spring.
void UIMainMenuLevels::Slide() {
    const float target = UIStageView::RowXFor(_levelIndex);
    // The smooth factor must not be zero. At 0.5 the stiffness is 4; a row at rest 1600 away has,
    // after a step of 0.25 s, a pull of 1600 and a decay of about 0.37, which leaves about 1177 to
    // go.
    const float stiffness = 2 / _transitionSmoothFactor;
    const float decay = std::exp(-stiffness * Clock::DeltaTime());
    const float distance = _levelGroupRoot->LocalPosition().x - target;
    const float pull = (_currentVelocity + stiffness * distance) * Clock::DeltaTime();
    // The pull already holds the old velocity, so it has to be worked out before the velocity is
    // replaced.
    _currentVelocity = (_currentVelocity - stiffness * pull) * decay;
    _levelGroupRoot->SetLocalPosition({target + (distance + pull) * decay, 0, 0});
}

void UIMainMenuLevels::ToggleSpire() {
    _isSpireVisible = !_isSpireVisible;
    Services::Get<UIStateService>().SetState(_gameSpireState, _isSpireVisible);
}

} // namespace Game
