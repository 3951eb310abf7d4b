#pragma once

#include "platform/input/Input.h"
#include "platform/ui/UiElement.h"

namespace Platform {

// An element that takes the taps on its rectangle. One finger at a time holds it, from OnPress to OnRelease or
// OnCancel.
class Control : public UiElement {
public:
    // When false it still keeps taps from what lies behind.
    bool interactable = true;
    std::string sound; // played when it is operated; empty for none

    // Itself and in every group around it.
    bool IsInteractable() const;
    // In every group around it, whatever its own flag says.
    bool AreGroupsInteractable() const;
    bool IsPressed() const { return _pressed; }

    void Describe(UiNode& node) override { node.own.control = this; }

protected:
    virtual void OnPress(const Touch&) {}
    // Every frame that the finger stays down, moving or not.
    virtual void OnDrag(const Touch&) {}
    virtual void OnRelease(const Touch&) { OnCancel(); }
    // The finger was taken away: by a scroll view, by the system, or because the control was hidden or locked.
    virtual void OnCancel() {}
    // False lets a scroll view around it take over a finger that moves.
    virtual bool KeepsDrag() const { return false; }

    void PlaySound() const;

private:
    friend class PointerRouter;

    bool _pressed = false;
};

} // namespace Platform
