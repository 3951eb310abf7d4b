#include "platform/ui/Button.h"

#include "platform/ui/UiSystem.h"

namespace Platform {
namespace {

// A thumb rolls as it lifts, and a pressed button is drawn smaller.
constexpr float ReleaseTolerance = 40;

} // namespace

void Button::Click() {
    if (!IsInteractable())
        return;
    PlaySound();
    OnClicked();
    OnClick.Invoke();
}

void Button::Describe(UiNode& node) {
    Control::Describe(node);
    Sprite sprite = look.normal;
    if (!IsInteractable()) {
        sprite = look.disabled ? look.disabled : sprite;
        node.inherited.tint = node.inherited.tint * look.disabledTint;
    } else if (IsPressed() && _fingerInside) {
        sprite = look.pressed ? look.pressed : sprite;
        node.inherited.tint = node.inherited.tint * look.pressedTint;
        node.own.scale = look.pressedScale;
    }
    if (background && sprite)
        background->sprite = sprite;
}

void Button::OnDrag(const Touch& touch) {
    _fingerInside = Frame().ScreenRect().Grown(ReleaseTolerance).Contains(touch.position);
}

void Button::OnRelease(const Touch& touch) {
    OnDrag(touch);
    // A popup may have opened over it while it was held.
    const UiTree& tree = UiSystem::Get().Refresh();
    const bool isCovered = Frame().Node().Contains(touch.position) && tree.ControlAt(touch.position) != this;
    if (_fingerInside && !isCovered)
        Click();
}

} // namespace Platform
