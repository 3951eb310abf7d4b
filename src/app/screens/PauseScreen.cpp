/*
 * Builds the pause popup: four sliders, a frame-rate toggle and the two ways out, stored in the
 * fields of a UIGameplayPauseMenu. ShowWhile ties its visibility to the pause state.
 */
#include "app/screens/PauseScreen.h"

#include "app/ui/Widgets.h"
#include "flow/ui/RunStates.h"
#include "flow/ui/UIGameplayPauseMenu.h"

namespace Game {

void BuildPauseScreen(SceneObject& scene) {
    auto root = Popup(scene, "PauseMenu", RunOrder::Menu);
    auto& menu = root->Add<UIGameplayPauseMenu>();
    menu.CanvasType = CanvasType::SettingsMenu;

    auto panel = Column(root, Theme::Parchment, {.anchor = Center, .width = 900});
    Title(panel, "Paused");
    menu._soundSlider = SliderRow(panel, "Sound", "ui/IconSound");
    menu._musicSlider = SliderRow(panel, "Music", "ui/IconMusic");
    menu._voiceSlider = SliderRow(panel, "Voice", "ui/IconVoice");
    menu._bloodSlider = SliderRow(panel, "Blood", "ui/IconBlood");
    // Blood moves in whole steps up to 3, while the other sliders keep the range that SliderRow
    // gives them.
    menu._bloodSlider->maxValue = 3;
    menu._bloodSlider->wholeNumbers = true;
    menu._fpsToggle = ToggleRow(panel, "60 frames a second", "ui/IconClock");

    // Laid over the row's white drop, which is what shows for no blood at all.
    menu._imageBlood = Icon(menu._bloodSlider->Host().Parent()->Child(0), "ui/IconBlood", 72);

    Divider(panel);
    // The back key counts as a press here, so it resumes the run and cannot forfeit it.
    menu._continueButton = AnswersBack(PrimaryButton(panel, "continue", "CONTINUE"));
    // The field is called _restartButton, but its button is the one that leaves the run.
    menu._restartButton = DangerButton(panel, "leave", "LEAVE RUN", {.height = Theme::ThumbSize});
    Label(panel, "Leaving forfeits what this run has earned.", {.size = Theme::SmallText, .color = Theme::Faded});
    ShowWhile(root, RunStates::Pause);
}

} // namespace Game
