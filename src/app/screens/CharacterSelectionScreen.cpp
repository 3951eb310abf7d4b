#include "app/screens/CharacterSelectionScreen.h"

#include "app/ui/Widgets.h"
#include "flow/ui/UICharacterSelection.h"

namespace Game {

UICharacterSelection& BuildCharacterSelectionScreen(SceneObject& parent) {
    auto root = Popup(parent, "CharacterSelection");
    auto& picker = root->Add<UICharacterSelection>();
    picker._characterAssets = {"heroes/WadeCorrigan", "heroes/NellRawlins"};

    auto panel = Column(root, Theme::Parchment, {.anchor = Center, .width = 880});
    Title(panel, "Who rides?");
    auto row = Row(panel);
    IconButton(row, "previous", "ui/IconBack")->OnClick.Subscribe(picker, [&picker] {
        picker.OnClick_CharacterSelectionArrow(false);
    });
    picker._spriteLibrary = Icon(row, {}, 400);
    IconButton(row, "next", "ui/IconNext")->OnClick.Subscribe(picker, [&picker] {
        picker.OnClick_CharacterSelectionArrow(true);
    });
    picker._characterName = Heading(panel, "");
    return picker;
}

} // namespace Game
