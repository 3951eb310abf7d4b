#pragma once

#include "platform/base/Event.h"
#include "platform/ui/Control.h"
#include "platform/ui/Image.h"

namespace Platform {

// A value in a range, from left to right. With a handle the player sets it; without one it is a bar that only shows the
// value and lets taps through.
class Slider : public Control {
public:
    Event<float> OnValueChanged;

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Ref<Image> fill;           // its fill amount follows the value
    Ref<RectTransform> handle; // a child, which travels from edge to edge

    float Value() const { return _value; }
    // From 0 to 1 over the range.
    float NormalizedValue() const { return InverseLerp(minValue, maxValue, _value); }
    // Kept within the range; the event is raised only for a change.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    void Describe(UiNode& node) override;

private:
    void OnPress(const Touch& touch) override { OnDrag(touch); }
    void OnDrag(const Touch& touch) override;
    void OnRelease(const Touch& touch) override;
    bool KeepsDrag() const override { return true; }

    float _value = 0;
};

} // namespace Platform
