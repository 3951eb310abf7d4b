#pragma once

#include "platform/base/Event.h"
#include "platform/ui/Control.h"

namespace Platform {

class CanvasGroup;

// A floating stick. Its rectangle is where a thumb can take hold; the base jumps under the thumb and goes home when it
// is let go. While nothing covers the middle of that area, the arrow keys and WASD press and push it too.
class Joystick : public Control {
public:
    // Raised after the stick has done its own part.
    Event<> OnPointerDownEvent;
    Event<> OnPointerUpEvent;

    Ref<RectTransform> background; // a child; rests wherever it is anchored
    Ref<RectTransform> handle;     // in the middle of the background
    Ref<CanvasGroup> fade;         // optional; dimmed while the stick is at rest
    float range = 110;             // pixels of travel for a full push
    float restingAlpha = 0.4f;

    // Within the unit circle; zero at rest.
    Vec2 Direction() const { return _direction; }
    bool IsHeld() const { return _holder != Holder::Nobody; }
    // Where the base sits under a finger; nothing while it rests or keys push it.
    std::optional<Vec2> FingerAt() const { return _holder == Holder::Finger ? std::optional(_center) : std::nullopt; }
    // Lets go. A finger that is still down has to be lifted before it counts again.
    void Release();

    void Describe(UiNode& node) override;
    // For the UI system, each frame.
    void PushByKeys(Vec2 direction);

private:
    enum class Holder { Nobody, Finger, Keys };

    void OnPress(const Touch& touch) override;
    void OnDrag(const Touch& touch) override;
    void OnCancel() override;
    bool KeepsDrag() const override { return true; }

    Holder _holder = Holder::Nobody;
    Vec2 _center{};
    Vec2 _direction{};
};

} // namespace Platform
