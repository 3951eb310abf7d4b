/*
 * Builds the dialog popup, with a portrait above a text panel and two tap areas over the root, and
 * puts a UIDialog on it. The finished dialog is then handed to the DialogService, which must be
 * registered before this runs.
 */
#include "app/screens/DialogScreen.h"

#include "app/ui/Widgets.h"
#include "flow/dialogue/DialogService.h"
#include "flow/dialogue/UIDialog.h"
#include "flow/ui/RunStates.h"

namespace Game {

void BuildDialogScreen(SceneObject& scene) {
    auto root = Popup(scene, "Dialog", RunOrder::Intro);
    auto& dialog = root->Add<UIDialog>();
    // Borrows the layer of the gameplay state, so both states stay on one layer even if that layer
    // changes.
    dialog.dialogState = {"Dialog", RunStates::Gameplay.layer};
    dialog.gameplayState = RunStates::Gameplay;
    // At this rate a line of 60 characters takes two seconds.
    dialog.charactersPerSecond = 30;

    // The negative gap lets the portrait's row overlap the panel by 16.
    auto column = Column(root, {.anchor = Bottom, .y = 160, .width = 1000, .gap = -16});
    dialog.portrait = Icon(Row(column, {.padding = Insets(40, 0), .justify = Align::Start}), {}, 400);
    auto panel = Column(column, Theme::Parchment, {.gap = 12});
    dialog.characterName =
        Label(panel, "", {.size = Theme::HeadingText, .color = Theme::Blood, .align = Align::Start, .heavy = true});
    // The fixed height and the top alignment keep the panel and its first line still as text is
    // added.
    dialog.dialogText = Label(panel, "", {.size = 48, .align = Align::Start}, {.height = 200});
    dialog.dialogText->verticalAlign = Align::Start;
    dialog.tapToNext = Label(panel, "Tap to go on", {.size = Theme::SmallText, .color = Theme::Faded},
                             {.anchor = BottomRight, .x = -90, .y = 48})
                           ->Host();

    // A tap anywhere finishes the line, and the next one goes on.
    dialog.skipButton = TapArea(root, "dialog-skip");
    dialog.nextButton = TapArea(root, "dialog-next");

    ShowWhile(root, dialog.dialogState);
    Services::Get<DialogService>().Initialize(dialog); // it does not wake until it is first shown
}

} // namespace Game
