#pragma once

#include "platform/base/Event.h"
#include "platform/ui/Control.h"
#include "platform/ui/TextLabel.h"

namespace Platform {

// One line of text that the player types. A tap gives it the focus; a tap elsewhere, the back key (Escape, or a phone's
// back), or being hidden takes the focus away. Enter submits.
class InputField : public Control {
public:
    Event<const std::string&> OnValueChanged;
    Event<const std::string&> OnSubmit;

    int characterLimit = 200;
    Ref<TextLabel> label; // literal and unwrapped, at the left of a masked parent; slides to keep the caret in view
    Ref<TextLabel> placeholder; // shown while the text is empty

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);

    void Focus();
    bool HasFocus() const;
    void Type(const Keystroke& stroke);

    void OnDisable() override;
    void Describe(UiNode& node) override;
    void Draw(DrawList& list, const UiNode& node) override;

private:
    void OnRelease(const Touch& touch) override;

    void Insert(std::string_view typed);
    void Press(Key key);
    // The start of the character before or after the one at that offset.
    size_t Step(size_t offset, int direction) const;
    float WidthUpTo(size_t offset) const;

    std::string _text;
    size_t _caret = 0; // in bytes
    double _blinkStart = 0;
};

} // namespace Platform
