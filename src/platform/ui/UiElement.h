#pragma once

#include "platform/ui/RectTransform.h"

namespace Platform {

class DrawList;

// A component that gives a rectangle its look or its behaviour. It counts while it is enabled and under a canvas.
class UiElement : public Component {
public:
    // The rectangle of its object, added if there is none.
    RectTransform& Frame() const;

    // Tells the node what this element makes of it.
    virtual void Describe(UiNode&) {}
    // The room that it needs. Widths are settled before any height is asked for, and children before their parent.
    virtual float Measure(const UiNode&, Axis) { return 0; }
    virtual void Draw(DrawList&, const UiNode&) {}
};

// An element that shows something.
class Graphic : public UiElement {
public:
    Color color;
    // Keeps taps from what lies behind. Controls always do.
    bool blocksTaps = false;

    void Describe(UiNode& node) override { node.own.blocksTaps |= blocksTaps; }
};

// Hides whatever its descendants show outside its rectangle.
class RectMask : public UiElement {
public:
    void Describe(UiNode& node) override { node.own.clipsChildren = true; }
};

} // namespace Platform
