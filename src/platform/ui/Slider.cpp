/*
 * Keeps a value within its range and shows it through the fill and the handle. Touches go through
 * SetValue, so the player's changes raise the same event as those from code.
 */
#include "platform/ui/Slider.h"

namespace Platform {

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    // Compared after rounding and clamping, so pushing past an end that is already reached raises
    // nothing.
    if (_value != before)
        OnValueChanged.Invoke(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    // In this order, 0 out of 0 (not a number) comes out as the minimum.
    _value = std::min(std::max(minValue, wholeNumbers ? std::round(value) : value), maxValue);
}

void Slider::Describe(UiNode& node) {
    if (fill)
        fill->fillAmount = NormalizedValue();
    if (handle) {
        Control::Describe(node);
        handle->anchor = Anchor::At(NormalizedValue(), 0.5f);
    }
}

void Slider::OnDrag(const Touch& touch) {
    const UiNode& node = Frame().Node();
    // The handle's centre stays half its width from either edge: at 200 wide with a handle of 40,
    // a touch at 60 gives 0.25.
    const float inset = handle->LaidOutSize().x / 2;
    SetValue(Lerp(minValue, maxValue, InverseLerp(inset, node.size.x - inset, node.FromScreen(touch.position).x)));
}

void Slider::OnRelease(const Touch& touch) {
    OnDrag(touch);
    PlaySound();
}

} // namespace Platform
