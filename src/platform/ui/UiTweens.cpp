/*
 * Makes tweens for interface values by giving the general tween a way to read the current value
 * and a way to write each new one, tied to the component that owns it.
 */
#include "platform/ui/UiTweens.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Slider.h"

namespace Platform::Tweens {
namespace {

template <class T>
Tween Field(const Component& owner, T& field, T to, float duration) {
    // Both lambdas refer to the field itself, so it must live as long as its owner; pass a member
    // of that component.
    return To(
        owner, [&field] { return field; }, to, duration, [&field](T value) { field = value; });
}

} // namespace

Tween Fade(CanvasGroup& group, float alpha, float duration) {
    return Field(group, group.alpha, alpha, duration);
}

Tween Fade(Graphic& graphic, float alpha, float duration) {
    return Field(graphic, graphic.color.a, alpha, duration);
}

Tween FillAmount(Image& image, float to, float duration) {
    return Field(image, image.fillAmount, to, duration);
}

Tween Value(Slider& slider, float to, float duration) {
    // Goes through SetValue rather than a field, so each step is handled as any other change of
    // the slider's value.
    return To(
        slider, [&slider] { return slider.Value(); }, to, duration, [&slider](float v) { slider.SetValue(v); });
}

Tween Size(RectTransform& rect, Vec2 to, float duration) {
    // Moves the size that was set, not the one laid out; a negative value there stands for a size
    // measured from the content.
    return Field(rect, rect.size, to, duration);
}

Tween Flexible(RectTransform& rect, float to, float duration) {
    return Field(rect, rect.flexible, to, duration);
}

} // namespace Platform::Tweens
