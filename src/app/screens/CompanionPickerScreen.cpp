/*
 * Builds a popup with a row for each companion slot and a confirm button, and hands them to a
 * UIAICOSelection on the popup itself. The picker goes back to the caller by reference and belongs
 * to its scene object.
 */
#include "app/screens/CompanionPickerScreen.h"

#include "app/ui/Widgets.h"
#include "flow/ui/UIAICOSelection.h"

namespace Game {

namespace {

constexpr int SlotCount = 3;

// The slot number keeps button names apart: slot 0 gives "companion-0-left" and
// "companion-0-right". The container sits on the row, so the returned pointer lasts as long as the
// row does.
UIAICOSelectionContainer* CompanionSlot(Parent panel, int slot) {
    auto row = Row(panel, {.gap = 48});
    auto& container = row->Add<UIAICOSelectionContainer>();
    container.leftButton = IconButton(row, fmt::format("companion-{}-left", slot), "ui/IconBack");
    container.icon = IconSlot(row, {}, 300);
    container.rightButton = IconButton(row, fmt::format("companion-{}-right", slot), "ui/IconNext");
    return &container;
}

} // namespace

UIAICOSelection& BuildCompanionPickerScreen(SceneObject& root, UIState state, UIState nextState) {
    auto popup = Popup(root, "CompanionPicker");
    auto& picker = popup->Add<UIAICOSelection>();
    auto panel = Column(popup, Theme::Parchment, {.anchor = Center, .width = 900, .gap = 32});
    Title(panel, "Pick Your Posse");
    for (int slot = 0; slot < SlotCount; ++slot)
        picker.containers.push_back(CompanionSlot(panel, slot));
    picker.confirmButton = PrimaryButton(panel, "confirm", "RIDE OUT");
    picker.nextState = nextState;
    ShowWhile(popup, state);
    return picker;
}

} // namespace Game
