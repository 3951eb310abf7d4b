#pragma once

#include "platform/ui/Control.h"

namespace Platform {

// A window on content that is longer than itself. Dragged content glides on when it is let go and springs back from
// beyond its ends. A drag that starts on a button inside scrolls and does not click, and neither does the tap that
// stops a glide.
class ScrollView : public Control {
public:
    Axis direction = Vertical;
    Ref<RectTransform> content; // a child; the view sets its anchor and position
    Color thumbColor = Colors::Clear;

    // From 0 to 1 along the direction: 0 is the bottom or the left. Content that fits is at 0.
    float NormalizedPosition() const;
    // Lays the interface out first, so it takes account of content that was just added.
    void SetNormalizedPosition(float position);
    // In pixels toward the end of the content, stopping there.
    void ScrollBy(float distance);
    bool CanScroll() const { return Range() > 0; }
    // Too fast to aim at what it shows.
    bool IsGliding() const;

    void Update() override;
    void Describe(UiNode& node) override;
    void Draw(DrawList& list, const UiNode& node) override;

private:
    void OnPress(const Touch&) override { _velocity = 0; }
    void OnDrag(const Touch& touch) override;
    void OnRelease(const Touch& touch) override;
    bool KeepsDrag() const override { return true; }

    float Range() const;
    float Overshoot() const { return _offset - std::clamp(_offset, 0.0f, Range()); }

    float _offset = 0;   // pixels from the top or the left of the content
    float _velocity = 0; // of the offset, a second
};

} // namespace Platform
