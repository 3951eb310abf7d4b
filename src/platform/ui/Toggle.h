#pragma once

#include "platform/ui/Button.h"

#include <utility>

namespace Platform {

// A button that switches between on and off.
class Toggle : public Button {
public:
    Event<bool> OnValueChanged;

    Sprite onSprite, offSprite; // for its icon

    bool IsOn() const { return _isOn; }
    void SetOn(bool on) {
        if (std::exchange(_isOn, on) != on)
            OnValueChanged.Invoke(on);
    }
    void SetOnWithoutNotify(bool on) { _isOn = on; }

    void Describe(UiNode& node) override {
        Button::Describe(node);
        if (icon)
            icon->sprite = _isOn ? onSprite : offSprite;
    }

private:
    void OnClicked() override { SetOn(!_isOn); }

    bool _isOn = false;
};

} // namespace Platform
