#pragma once

// All that a screen is built from. Each builder adds a widget to its parent and returns the part that the game works
// with, as a pointer to keep in a Ref:
//
//     auto root = Popup(scene, "PauseMenu");
//     auto& menu = root->Add<UIGameplayPauseMenu>();
//     auto panel = Column(root, Theme::Parchment, {.anchor = Center, .width = 860, .gap = 32});
//     Title(panel, "Paused");
//     menu._musicSlider = SliderRow(panel, "Music", "ui/IconMusic");
//     menu._continueButton = PrimaryButton(panel, "continue", "CONTINUE");
//     ShowWhile(root, pauseState);

#include "app/ui/Buttons.h"
#include "app/ui/Containers.h"
#include "app/ui/Controls.h"
#include "app/ui/Displays.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIStateService.h"

namespace Game {

// The panel is active exactly while one of the states is.
inline void ShowWhile(Parent panel, std::same_as<UIState> auto... states) {
    Services::Get<UIStateService>().Bind(*panel, std::vector{states...});
}

} // namespace Game
