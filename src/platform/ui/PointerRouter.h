#pragma once

#include "platform/ui/Control.h"

#include <map>

namespace Platform {

// Ties each finger to the control that it went down on, and tells that control what the finger does.
class PointerRouter {
public:
    // For a touch that begins; `target` may be null.
    void Press(const Touch& touch, Control* target);
    // For every other phase.
    void Follow(const Touch& touch);

private:
    struct Grip {
        Ref<Control> touched;
        bool held = false; // false when it could not be pressed; the finger may still scroll
    };

    void Hold(Grip& grip, Control& control, const Touch& touch);
    void Drop(Grip& grip);
    void OfferToScrollView(Grip& grip, const Touch& touch);

    std::map<int, Grip> _grips;
};

} // namespace Platform
