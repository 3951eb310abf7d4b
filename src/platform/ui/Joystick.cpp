/*
 * Records who holds the stick, a finger or the keys, and turns their input into a direction and
 * two events. A finger outranks the keys: PushByKeys gives up while one holds. Describe then
 * places the visuals from that recorded state.
 */
#include "platform/ui/Joystick.h"

#include "platform/ui/Canvas.h"

namespace Platform {

void Joystick::OnPress(const Touch& touch) {
    _holder = Holder::Finger;
    _center = touch.position;
    _direction = {};
    OnPointerDownEvent.Invoke();
}

void Joystick::OnDrag(const Touch& touch) {
    // With a range of 110, a drag of 55 pixels gives 0.5, and one of 220 is cut to 1.
    if (_holder == Holder::Finger)
        _direction = ClampLength((touch.position - _center) / range, 1);
}

void Joystick::OnCancel() {
    if (_holder == Holder::Finger)
        Release();
}

void Joystick::PushByKeys(Vec2 direction) {
    if (_holder == Holder::Finger)
        return;
    if (direction == Vec2())
        return Release();
    _direction = direction;
    if (_holder == Holder::Nobody) {
        _holder = Holder::Keys;
        OnPointerDownEvent.Invoke();
    }
}

void Joystick::Release() {
    if (!IsHeld())
        return;
    // Cleared before the event, so its listeners find the stick at rest.
    _holder = Holder::Nobody;
    _direction = {};
    OnPointerUpEvent.Invoke();
}

void Joystick::Describe(UiNode& node) {
    Control::Describe(node);
    if (background)
        background->screenPosition = _holder == Holder::Finger ? std::optional(_center) : std::nullopt;
    if (handle)
        handle->anchoredPosition = _direction * range;
    if (fade)
        fade->alpha = IsHeld() ? 1 : restingAlpha;
}

} // namespace Platform
