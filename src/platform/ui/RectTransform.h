#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/UiNode.h"

#include <optional>

namespace Platform {

// The rectangle of an interface object, in layout pixels with y up. Its anchor places it, or else the row, column or
// grid that it is in. The object's own transform then applies on top, to its children too and without disturbing its
// neighbours: the local position is an offset from the laid-out place (zero is home), and scale and rotation work about
// the pivot. The object's world position means nothing here; ask ScreenRect.
class RectTransform : public Component {
public:
    Anchor anchor = Anchors::Stretch;
    // From the anchor to the matching point of this rectangle: anchored at the top right, from corner to corner.
    Vec2 anchoredPosition{};
    Insets margin; // kept free along a stretched axis
    Vec2 size{Fit, Fit};
    Vec2 minSize{};
    Vec2 maxSize{INFINITY, INFINITY}; // these two limit a size that fits
    Vec2 pivot{0.5f, 0.5f};

    // Its share of the spare room along a row or column. It starts from its size, or from nothing when that is Fit.
    float flexible = 0;
    // Placed by its anchor, even in a row, column or grid.
    bool ignoreLayout = false;
    // When set, holds the pivot to this point of the screen wherever the parent is.
    std::optional<Vec2> screenPosition;

    // As it was last shown. After a change, UiSystem::Refresh brings these up to date at once.
    Vec2 LaidOutSize() const { return _node.size; }
    Rect ScreenRect() const { return _node.ScreenRect(); }
    Vec2 ScreenCenter() const { return ScreenRect().Center(); }
    const UiNode& Node() const { return _node; }

private:
    friend class UiTree;

    UiNode _node;
};

} // namespace Platform
