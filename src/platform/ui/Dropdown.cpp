/*
 * Keeps the chosen index and builds the option list as a popup child of the button. A click makes
 * the popup anew; a tap on a row closes it and then sets the value, while a tap outside just
 * closes it.
 */
#include "platform/ui/Dropdown.h"

#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"

#include <utility>

namespace Platform {
namespace {

constexpr int ListSortingOrder = 50;

} // namespace

void Dropdown::SetValue(int index) {
    // With no options the inner min gives -1 and the outer max lifts it to 0, so the index is
    // never negative.
    index = std::max(std::min(index, static_cast<int>(options.size()) - 1), 0);
    if (std::exchange(_value, index) != index)
        OnValueChanged.Invoke(index);
}

std::string Dropdown::ChosenOption() const {
    // The options may have been shortened since the value was set, hence the test.
    return _value < std::ssize(options) ? options[_value] : "";
}

void Dropdown::Describe(UiNode& node) {
    Button::Describe(node);
    if (label)
        label->SetText(ChosenOption());
}

void Dropdown::OnClicked() {
    Close();
    _popup = Instantiate("options", &Host(), [this](SceneObject& popup) { BuildList(popup); });
}

void Dropdown::BuildList(SceneObject& popup) {
    RectTransform& frame = popup.Add<Canvas>(ListSortingOrder).Frame();
    frame.ignoreLayout = true;
    frame.size = {0, 0}; // stretches over the button without adding to the room that the button needs

    // Made before the list, so it lies behind the list and gets only the taps that miss the rows
    // and panel.
    Button& outside = popup.CreateChild("outside").Add<Button>();
    outside.Frame().margin = -Screen::Height();
    outside.OnClick.Subscribe(this, &Dropdown::Close);

    // It opens toward the middle of the screen, where there is more room.
    const bool downward = Frame().ScreenCenter().y > Screen::Height() / 2;
    SceneObject& list = makeList(popup);
    RectTransform& listFrame = list.GetOrAdd<RectTransform>();
    listFrame.anchor = downward ? Anchors::TopEdge : Anchors::BottomEdge;
    // Moves by one button height from the anchored edge to the opposite one: for a button 80 high
    // that opens downward, 80 below its top edge.
    listFrame.anchoredPosition.y = Frame().LaidOutSize().y * (downward ? -1.0f : 1.0f);

    for (int index = 0; index < std::ssize(options); ++index) {
        makeRow(list, options[index], index == _value).OnClick.Subscribe(this, [this, index] {
            Close();
            SetValue(index);
        });
    }
}

void Dropdown::Close() {
    if (SceneObject* popup = std::exchange(_popup, nullptr))
        Destroy(*popup);
}

} // namespace Platform
