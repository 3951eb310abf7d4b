#pragma once

#include "platform/base/Event.h"
#include "platform/ui/Control.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

namespace Platform {

// How a button shows its state. Sprites that are not set leave the picture alone; tints reach its children too.
struct ButtonLook {
    Sprite normal{}, pressed{}, disabled{};
    Color pressedTint{}, disabledTint{};
    float pressedScale = 1;
};

// Clicks when a finger that went down on it is lifted on it.
class Button : public Control {
public:
    Event<> OnClick;

    ButtonLook look;
    Ref<Image> background; // takes the sprites of the look
    Ref<TextLabel> label;  // where it has one
    Ref<Image> icon;       // likewise
    // The back key (Escape, or a phone's back) clicks the frontmost such button that a tap would reach.
    bool answersBack = false;

    // What a tap does. Nothing happens unless it is interactable.
    void Click();

    void Describe(UiNode& node) override;

protected:
    virtual void OnClicked() {}

    void OnPress(const Touch&) override { _fingerInside = true; }
    void OnDrag(const Touch& touch) override;
    void OnRelease(const Touch& touch) override;

private:
    bool _fingerInside = false;
};

} // namespace Platform
