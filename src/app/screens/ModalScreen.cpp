/*
 * Builds one reusable dialog with empty title, message and button texts, and hands its widgets to
 * a UIModalWindow for filling in.
 */
#include "app/screens/ModalScreen.h"

#include "app/ui/Widgets.h"
#include "flow/ui/UIModalWindow.h"

namespace Game {

void BuildModalScreen(SceneObject& scene) {
    auto& window = scene.CreateChild("ModalWindow").Add<UIModalWindow>();
    // The component sits on the parent of the dialog, so hiding _root does not switch off the
    // component itself.
    window._root = Popup(window, "dialog", Theme::Order::Topmost);

    auto panel = Column(window._root, Theme::Parchment, {.anchor = Center, .width = 880, .gap = 44});
    window._titleText = Title(panel, "");
    window._messageText = Label(panel, "", {.size = 50});
    auto buttons = Row(panel);
    window._cancelButton = SecondaryButton(buttons, "cancel", "", {.grow = 1});
    window._acceptButton = PrimaryButton(buttons, "accept", "", {.grow = 1});
    window._buttonCancelText = window._cancelButton->label;
    window._buttonAcceptText = window._acceptButton->label;
}

} // namespace Game
