/*
 * Builds the settings popup, with three volume sliders, a switch for 60 frames a second and a DONE
 * button, hands each of them to the UIMainMenuSettings on the popup's root, and shows the popup
 * during the Settings state.
 */
#include "app/screens/menu/MenuScreens.h"
#include "app/ui/Widgets.h"
#include "flow/menu/MenuStates.h"
#include "flow/menu/UIMainMenuSettings.h"

namespace Game {

void BuildSettingsScreen(SceneObject& scene) {
    auto root = Popup(scene, "Settings");
    auto& menu = root->Add<UIMainMenuSettings>();
    auto panel = Column(root, Theme::Parchment, {.anchor = Center, .width = 900});
    Title(panel, "Settings");
    menu._soundSlider = SliderRow(panel, "Sound", "ui/IconSound");
    menu._musicSlider = SliderRow(panel, "Music", "ui/IconMusic");
    menu._voiceSlider = SliderRow(panel, "Voice", "ui/IconVoice");
    menu._fpsToggle = ToggleRow(panel, "60 frames a second", "ui/IconClock");
    Divider(panel);
    menu._continueButton = AnswersBack(PrimaryButton(panel, "continue", "DONE"));
    ShowWhile(root, MenuStates::Settings);
}

} // namespace Game
