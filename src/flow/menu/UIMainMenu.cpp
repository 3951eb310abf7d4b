/*
 * Drives the stage picker: a row of stage views that slides so the selected one is in place.
 * Arrows, swipes and the remembered choice all go through Select, which limits the index, restarts
 * the slide and refills the texts by LoadData. Update then moves the row a little each frame until
 * the slide has run its time. GameProgression decides what is unlocked and starts the run.
 */
#include "flow/menu/UIMainMenu.h"

#include "core/OrrowinLogger.h"
#include "core/touch/TouchReader.h"
#include "enemies/waves/LevelManager.h"
#include "flow/GameProgression.h"
#include "flow/menu/MicroAchievementController.h"
#include "flow/menu/UIStageView.h"
#include "flow/menu/UnlockPopups.h"
#include "flow/meta/MicroAchievementsService.h"
#include "flow/meta/StageManager.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiSystem.h"

namespace Game {
namespace {

constexpr float ArrivalDistance = 7; // from its resting place, within which the row counts as there

} // namespace

void UIMainMenu::Awake() {
    _btnStart->OnClick.Subscribe(this, &UIMainMenu::OnClickPlay);
    _previous->OnClick.Subscribe(this, &UIMainMenu::OnPrevious);
    _next->OnClick.Subscribe(this, &UIMainMenu::OnNext);
}

void UIMainMenu::OnEnable() {
    // Views are built once and reused when the menu is enabled again. This must come before
    // Select, because LoadData reaches for the selected view and at() throws if it is missing.
    if (_levelImagesContainer.empty())
        BuildStageViews();
    if (TouchReader* reader = TouchReader::Instance()) {
        reader->OnSwipeLeft.Subscribe(this, [this] { OnSwipe(1); });
        reader->OnSwipeRight.Subscribe(this, [this] { OnSwipe(-1); });
    }
    Select(Preferences::Get().GetInt(LastSelectedKey));
    // Select has just set _lerpT to 0, so this call is not skipped and puts the row in place
    // without a slide.
    UpdateCurrentState(/*instant=*/true);
    ShowNextUnlockPopup();
}

void UIMainMenu::OnDisable() {
    // The reader may already be gone when the menu closes, for example as the scene is torn down.
    if (TouchReader* reader = TouchReader::Instance()) {
        reader->OnSwipeLeft.Unsubscribe(this);
        reader->OnSwipeRight.Unsubscribe(this);
    }
    Preferences::Get().SetInt(LastSelectedKey, _levelIndex);
}

void UIMainMenu::Update() {
    _btnStart->interactable = IsUnlocked(_levelIndex);
    UpdateCurrentState(/*instant=*/false);
    ShowNextUnlockPopup();
}

void UIMainMenu::OnClickPlay() {
    // Asked again at the click, since the button's own state is refreshed only once a frame.
    if (IsUnlocked(_levelIndex))
        GameProgression::Instance()->OnMainMenu_ClickStart(_levelIndex);
}

bool UIMainMenu::IsUnlocked(int index) const {
    return GameProgression::Instance()->IsUnlocked(index);
}

void UIMainMenu::BuildStageViews() {
    const StageManager& stages = *StageManager::Instance();
    for (int index = 0; index < stages.GetStageCount(); ++index) {
        UIStageView* view = Instantiate(_levelImagesContainerPreafab, _levelImagesContainerRoot).Get<UIStageView>();
        _levelImagesContainer.push_back(view);

        // Needs a loaded stage set-up: value() throws without one, and at() throws if it has fewer
        // entries than the stage count.
        const auto art = _levelArtFiles.find(stages.CurrentStageSetup.value().data.at(index).Illustration);
        if (art == _levelArtFiles.end()) {
            // Without a picture the view starts out looking locked, even for an open stage.
            // LoadData sets the real lock status when the stage is selected.
            view->SetLockStatus(true);
            continue;
        }
        LevelInfData pictures;
        // Both states use the same picture, so the lock itself has to come from the flag passed
        // along.
        pictures.LevelSprite = pictures.LevelSpriteLocked = art->second;
        view->SetImageAndLock(IsUnlocked(index), pictures);
        OrrowinLogger::Log(fmt::format("Level {} is unlocked: {}, Sprite: {}", index,
                                       IsUnlocked(index) ? "True" : "False", art->second));
    }
}

// A finger on a popup, such as one that moves a slider, is not meant for the page behind it.
void UIMainMenu::OnSwipe(int step) {
    if (IsMenuPopupUp())
        return;
    Select(_levelIndex + step);
}

void UIMainMenu::Select(int index) {
    const int last = GameProgression::Instance()->GetMaxStage() - 1;
    // With 5 stages the last index is 4, so a stored 7 becomes 4 and a swipe below 0 stays at 0. A
    // remembered choice therefore survives a shorter stage list. There must be at least one stage,
    // as clamp needs a lower bound no greater than the upper.
    _levelIndex = std::clamp(index, 0, last);
    _lerpT = 0;
    _previous->Host().SetActive(_levelIndex > 0);
    _next->Host().SetActive(_levelIndex < last);
    LoadData();
}

void UIMainMenu::UpdateCurrentState(bool instant) {
    if (_lerpT >= 1)
        return;
    // Counts seconds since the selection, so the slide ends after about one second and later
    // frames return early.
    _lerpT += Clock::DeltaTime();
    const float target = UIStageView::RowXFor(_levelIndex);
    Vec3 position = _levelGroupRoot->LocalPosition();
    // Interpolates from the current position, not from where the slide began, so the row closes in
    // faster than linearly: at _lerpT 0.5 a single frame covers half of the distance left.
    position.x = instant ? target : Lerp(position.x, target, _lerpT);
    _levelGroupRoot->SetLocalPosition(position);
    // Goals stay hidden while the row is travelling. At 6 units from the target they show, at 7
    // they do not, and a stage without data never shows them.
    _microAchievementObject->SetActive(SelectedData() && std::abs(position.x - target) < ArrivalDistance);

    // Stores the new position and compares it with the old one in a single step, so the refresh
    // and the signal happen only when the row has really moved.
    if (std::exchange(_previousXLevelGroupValue, position.x) != position.x) {
        UiSystem::Get().Refresh();
        OnLevelsMoved.Invoke();
    }
}

void UIMainMenu::LoadData() {
    const std::string id = LevelManager::RetrieveLevelName(_levelIndex);
    const bool isUnlocked = IsUnlocked(_levelIndex);
    _bestTimeArea->SetActive(isUnlocked);
    _lockedTextArea->SetActive(!isUnlocked);
    // A stage never played has no record and shows 00:00. A best of 754 seconds shows 12:34, and
    // minutes run on past an hour, so 3725 gives 62:05.
    const int best = ToInt(Services::Get<MicroAchievementsService>().GetLongestSurvivalTime(id).value_or(0));
    _surviveTimeText->SetText(fmt::format("{:02}:{:02}", best / 60, best % 60));

    const LevelInfData* data = SelectedData();
    if (data) {
        _microAchievement05->SetData(data->MicroAchievement5);
        _microAchievement10->SetData(data->MicroAchievement10);
        _microAchievement15->SetData(data->MicroAchievement15);
    }
    // Brings the view up to date with unlocks made since the views were built.
    _levelImagesContainer.at(_levelIndex)->SetLockStatus(!isUnlocked);
    _levelName->SetText(id);
    // A stage beyond the end of the list has no title of its own and shows its id instead.
    _levelTitle->SetText(data ? data->LevelName : id);
}

const LevelInfData* UIMainMenu::SelectedData() const {
    const std::vector<LevelInfData>& list = _levelsData.levelDataList;
    // Only the upper end is checked, because Select never leaves the index below 0. The pointer is
    // into _levelsData and lasts only as long as that list is unchanged.
    return _levelIndex < std::ssize(list) ? &list[_levelIndex] : nullptr;
}

} // namespace Game
