#pragma once

#include <map>

#include "flow/menu/LevelInfData.h"
#include "platform/Forward.h"
#include "platform/scene/Template.h"

namespace Game {

class MicroAchievementController;
class UIStageView;

// The stage carousel: a sliding row of pictures, the selected stage's best time and goals, and the play button. The
// selection is kept from one visit to the next.
class UIMainMenu : public Component {
public:
    static constexpr std::string_view LastSelectedKey = "LastSelectedLevelIndex";
    // The interface is laid out afresh before it is raised.
    static inline Signal<> OnLevelsMoved;

    Ref<Button> _btnStart, _previous, _next;
    Ref<SceneObject> _bestTimeArea, _lockedTextArea, _microAchievementObject;
    Ref<SceneObject> _levelGroupRoot; // the row that slides
    Ref<SceneObject> _levelImagesContainerRoot;
    Template _levelImagesContainerPreafab; // has a UIStageView
    Ref<TextLabel> _surviveTimeText;
    Ref<TextLabel> _levelName, _levelTitle; // the stage's id, and its name
    Ref<MicroAchievementController> _microAchievement05, _microAchievement10, _microAchievement15;
    std::map<std::string, std::string> _levelArtFiles; // sprite names, by illustration
    LevelInfoData _levelsData;

    void OnClickPlay();
    void OnNext() { Select(_levelIndex + 1); }
    void OnPrevious() { Select(_levelIndex - 1); }
    bool IsUnlocked(int index) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void BuildStageViews();
    void OnSwipe(int step);
    void Select(int index);
    void UpdateCurrentState(bool instant);
    void LoadData();
    // Null for a stage that the menu's content does not know.
    const LevelInfData* SelectedData() const;

    std::vector<Ref<UIStageView>> _levelImagesContainer;
    int _levelIndex = 0;
    float _lerpT = 0; // seconds since the selection changed; the row is at rest from 1 on
    float _previousXLevelGroupValue = 0;
};

} // namespace Game
