/*
 * Keeps a list of the popups now enabled and compares their sorting orders with that of a page's
 * title, to hide the title while a popup is in front.
 */
#include "app/ui/PopupStack.h"

#include <climits>

#include "platform/ui/Canvas.h"

namespace Game {
namespace {

std::vector<Ref<OpenPopup>>& Shown() {
    static std::vector<Ref<OpenPopup>> shown;
    return shown;
}

// As the interface sorts it: each canvas counts from the one around it.
int OrderOf(const SceneObject& object) {
    // A canvas of order 5 inside one of 200 comes to 205.
    int order = 0;
    for (const SceneObject* at = &object; at; at = at->Parent())
        if (const Canvas* canvas = at->Get<Canvas>())
            order += canvas->sortingOrder;
    return order;
}

} // namespace

void OpenPopup::OnEnable() {
    Shown().emplace_back(*this);
}

void OpenPopup::OnDisable() {
    // References whose popup is gone are dropped too, tested first so that none is followed.
    std::erase_if(Shown(), [this](const Ref<OpenPopup>& popup) { return !popup || &*popup == this; });
}

int OpenPopup::FrontOrder() {
    int front = INT_MIN;
    for (const Ref<OpenPopup>& popup : Shown()) {
        const Canvas* canvas = popup ? popup->Host().Get<Canvas>() : nullptr;
        if (canvas && canvas->IsEnabled())
            front = std::max(front, OrderOf(popup->Host()));
    }
    return front;
}

void GivesWayToPopups::Describe(UiNode& node) {
    // Strictly greater, so a title within the front popup itself stays visible. With no popup,
    // INT_MIN hides nothing.
    if (OpenPopup::FrontOrder() > OrderOf(Host()))
        node.inherited.tint.a = 0;
}

} // namespace Game
