/*
 * Builds the boss warning: a blood-coloured vignette over the whole screen and a banner with a
 * fixed heading and a changing text. Both sit under one CanvasGroup, so UIGameEventWarning can
 * fade them together.
 */
#include "app/screens/WarningScreen.h"

#include "app/ui/Widgets.h"
#include "flow/ui/RunStates.h"
#include "flow/ui/UIGameEventWarning.h"

namespace Game {

void BuildWarningScreen(SceneObject& scene) {
    auto root = FullScreen(scene, "Warning", RunOrder::Warning);
    auto& warning = root->Add<UIGameEventWarning>();
    warning._canvasGroup = root->Add<CanvasGroup>();
    // Starts unseen by transparency, with its object still active.
    warning._canvasGroup->alpha = 0;
    warning._bloodVignette = Picture(root, "ui/Vignette", {.anchor = Stretch});
    warning._bloodVignette->color = Theme::Blood;

    // Below the player: a boss rises above him.
    auto banner = Picture(root, "ui/WarningBanner", {.anchor = Anchor{{0, 0.33f}, {1, 0.33f}}, .height = 260});
    auto lines = Column(banner, {.anchor = Across, .margin = 170, .gap = -4});
    auto heading = Row(lines);
    Icon(heading, "ui/IconWarning", 72);
    Label(heading, "WARNING", {.size = Theme::TitleText, .color = Theme::Gold, .heavy = true, .wrap = false});
    Icon(heading, "ui/IconWarning", 72);
    // The fixed height keeps the heading in place whatever the length of the text.
    warning._warningText = Label(lines, "", {.size = 40}, {.height = 80});
}

} // namespace Game
