/*
 * Builds the hero picker as a popup around one UICharacterSelection. The arrows call the picker,
 * which holds the icon and the heading that it has to change, and the popup's visibility follows
 * the given state.
 */
#include "app/screens/CharacterSelectionScreen.h"

#include "app/ui/Widgets.h"
#include "flow/ui/UICharacterSelection.h"

namespace Game {

UICharacterSelection& BuildCharacterSelectionScreen(SceneObject& parent, UIState state) {
    auto root = Popup(parent, "CharacterSelection");
    auto& picker = root->Add<UICharacterSelection>();
    picker._characterAssets = {"heroes/WadeCorrigan", "heroes/NellRawlins"};

    auto panel = Column(root, Theme::Parchment, {.anchor = Center, .width = 880});
    Title(panel, "Who rides?");
    // The state is captured by value, because the parameter is gone by the time of a click.
    // Clearing it is enough to close the popup, through ShowWhile below.
    CloseButton(panel, "character-close")->OnClick.Subscribe(picker, [state] {
        Services::Get<UIStateService>().SetState(state, false);
    });
    auto row = Row(panel);
    Button* previous = IconButton(row, "character-previous", "ui/IconBack");
    previous->sound = "sfx/Panel";
    previous->OnClick.Subscribe(picker, [&picker] { picker.OnClick_CharacterSelectionArrow(false); });
    picker._spriteLibrary = Icon(row, {}, 400);
    Button* next = IconButton(row, "character-next", "ui/IconNext");
    next->sound = "sfx/Panel";
    next->OnClick.Subscribe(picker, [&picker] { picker.OnClick_CharacterSelectionArrow(true); });
    picker._characterName = Heading(panel, "");
    ShowWhile(root, state);
    return picker;
}

} // namespace Game
