/*
 * Keeps one grip for each finger, from Press until the touch is over. Follow first drops a grip
 * that has become unusable, then lets a scroll view take it over, and last passes the touch to
 * whichever control holds it. A control's pressed flag is changed here together with the grip.
 */
#include "platform/ui/PointerRouter.h"

#include "platform/base/Console.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollView.h"

namespace Platform {
namespace {

constexpr float DragThreshold = 24;

bool IsShown(const Control& control) {
    for (const SceneObject* object = &control.Host(); object; object = object->Parent())
        if (const Canvas* canvas = object->Get<Canvas>(); canvas && !canvas->IsEnabled())
            return false;
    return control.IsActiveAndEnabled();
}

bool IsUsable(const Control& control) {
    return IsShown(control) && control.IsInteractable();
}

} // namespace

void PointerRouter::Press(const Touch& touch, Control* target) {
    if (!target)
        return;
    // A view that glides takes the press itself, so the tap stops it and does not reach the
    // target.
    ScrollView* view = target->Host().GetInParents<ScrollView>();
    Hold(_grips[touch.fingerId], view && view->IsGliding() ? *view : *target, touch);
}

void PointerRouter::Follow(const Touch& touch) {
    const auto found = _grips.find(touch.fingerId);
    if (found == _grips.end())
        return;
    Grip& grip = found->second;
    if (!grip.touched || touch.phase == TouchPhase::Canceled || !IsUsable(*grip.touched))
        Drop(grip);
    // Offered even when nothing is held, so a drag that starts on a disabled button can still
    // scroll.
    if (grip.touched && touch.phase != TouchPhase::Canceled)
        OfferToScrollView(grip, touch);

    // After a hand-over this is the scroll view, which gets the same touch at once.
    if (grip.held) {
        Control& control = *grip.touched;
        control._pressed = !touch.IsOver();
        Guarded(typeid(control), [&] { touch.IsOver() ? control.OnRelease(touch) : control.OnDrag(touch); });
    }
    if (touch.IsOver())
        _grips.erase(found);
}

void PointerRouter::Hold(Grip& grip, Control& control, const Touch& touch) {
    // A control that another finger already presses is not held a second time.
    grip = {&control, !control._pressed && IsUsable(control)};
    if (grip.held) {
        control._pressed = true;
        Guarded(typeid(control), [&] { control.OnPress(touch); });
    }
}

void PointerRouter::Drop(Grip& grip) {
    if (Control* control = grip.touched; control && grip.held) {
        control->_pressed = false;
        Guarded(typeid(*control), [&] { control->OnCancel(); });
    }
    grip.held = false;
}

void PointerRouter::OfferToScrollView(Grip& grip, const Touch& touch) {
    // This also ends the offers once a scroll view has the finger, since it keeps its drags.
    if (grip.touched->KeepsDrag())
        return;
    ScrollView* view = grip.touched->Host().GetInParents<ScrollView>();
    if (!view || !view->CanScroll() || std::abs((touch.position - touch.rawPosition)[view->direction]) < DragThreshold)
        return;
    // Must come before Hold, which overwrites the grip: the old control would stay pressed and
    // miss its OnCancel.
    Drop(grip);
    Hold(grip, *view, touch);
}

} // namespace Platform
