#pragma once

#include "platform/render/Affine.h"

#include <vector>

namespace Platform {

class Control;
class LayoutGroup;
class RectTransform;
class UiElement;

// What the toolkit has worked out for one rectangle. It is made afresh from the components whenever the interface is
// laid out, so nothing has to be marked as changed. Its pointers are good until the end of that frame.
struct UiNode {
    // Handed down to the children, after the node's own elements have had their say.
    struct Inherited {
        int sortingOrder = 0;
        Color tint;
        bool takesTaps = true;
    };

    RectTransform* rect = nullptr;
    UiNode* parent = nullptr;
    std::vector<UiNode*> children;
    std::vector<UiElement*> elements;

    // Said by the elements
    Inherited inherited;
    struct Own {
        LayoutGroup* layout = nullptr;
        Control* control = nullptr;
        bool blocksTaps = false;
        bool clipsChildren = false;
        bool escapesClip = false;
        float scale = 1; // about the centre, on top of the object's own
    } own;

    // Found by the layout
    Vec2 preferredSize{};
    Vec2 size{};
    Vec2 corner{};   // its bottom left, from the parent's
    Affine toScreen; // from its own pixels, counted from its bottom left
    Rect clip;       // on the screen

    Rect Area() const { return {{0, 0}, size}; }
    // The upright box around it.
    Rect ScreenRect() const;
    Vec2 FromScreen(Vec2 point) const;
    bool Contains(Vec2 screenPoint) const {
        return clip.Contains(screenPoint) && Area().Contains(FromScreen(screenPoint));
    }
    bool IsVisible() const { return inherited.tint.a > 0 && clip.Overlaps(ScreenRect()); }
};

} // namespace Platform
