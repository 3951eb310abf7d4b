/*
 * Builds the list of laid-out nodes from scene objects and finds the control at a point. A
 * depth-first walk collects the nodes and lets their elements describe them. Then, for each axis,
 * sizes are measured from the leaves up and places given from the roots down, and a last walk
 * works out transforms and clips. These steps depend on their order, as each reads what the
 * earlier ones wrote into the nodes. Hit tests go through the sorted list backwards.
 */
#include "platform/ui/UiTree.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"

namespace Platform {
namespace {

// What the elements need; where they need nothing, room for the largest child.
float MeasureContent(const UiNode& node, Axis axis) {
    // A layout group answers alone; the other elements of the node are not asked.
    if (node.own.layout)
        return node.own.layout->Measure(node, axis);
    float needed = 0;
    for (UiElement* element : node.elements)
        needed = std::max(needed, element->Measure(node, axis));
    if (needed > 0)
        return needed;
    for (const UiNode* child : node.children)
        needed = std::max(needed, child->preferredSize[axis] + child->rect->margin.Along(axis));
    return needed;
}

void Measure(UiNode& node, Axis axis) {
    for (UiNode* child : node.children)
        Measure(*child, axis);
    const RectTransform& rect = *node.rect;
    // A size of zero or more is taken as it is, past both limits; a negative one asks for the
    // content. Content of 30 with limits of 44 and 200 gives 44. Should the limits cross, the
    // maximum wins.
    node.preferredSize[axis] =
        rect.size[axis] >= 0 ? rect.size[axis]
                             : std::min(std::max(MeasureContent(node, axis), rect.minSize[axis]), rect.maxSize[axis]);
}

void PlaceByAnchor(UiNode& node, Axis axis) {
    const RectTransform& rect = *node.rect;
    const float from = rect.anchor.min[axis], to = rect.anchor.max[axis], room = node.parent->size[axis];
    // Anchors that meet keep the preferred size and share out the free room: 100 in a room of 300,
    // anchored at 0.5, starts at 100. Margins play no part here.
    if (from == to) {
        node.size[axis] = node.preferredSize[axis];
        node.corner[axis] = (room - node.size[axis]) * from;
    } else {
        // Anchors that differ stretch the node instead. From 0 to 1 in a room of 300, with margins
        // of 10 low and 20 high, it is 270 long and starts at 10.
        node.size[axis] = std::max(room * (to - from) - rect.margin.Along(axis), 0.0f);
        node.corner[axis] = room * from + rect.margin.low[axis];
    }
}

void ArrangeChildren(const UiNode& node, Axis axis) {
    if (node.own.layout)
        node.own.layout->Arrange(node, axis);
    // A child gets its own size before its children are arranged, because they are placed within
    // that size. One that ignores the layout is placed by its anchors even inside a group.
    for (UiNode* child : node.children) {
        if (!node.own.layout || child->rect->ignoreLayout)
            PlaceByAnchor(*child, axis);
        ArrangeChildren(*child, axis);
    }
}

void PutOnScreen(UiNode& node, const Rect& screen) {
    const RectTransform& rect = *node.rect;
    const SceneObject& object = rect.Host();
    const UiNode& parent = *node.parent;

    // The object's rotation and scale turn about the pivot, so the pivot is added to the position
    // here and taken off again in the node's final transform.
    const Vec2 pivot = node.size * rect.pivot;
    const Vec2 position = node.corner + pivot + rect.anchoredPosition + ToVec2(object.LocalPosition());
    Affine placed = parent.toScreen * Affine::From(position, object.LocalRotation(), object.LocalScale());
    // A screen position replaces the origin alone, which puts the pivot at that point and keeps
    // rotation and scale.
    placed.origin = rect.screenPosition.value_or(placed.origin);
    // Half of what the scale takes away goes to each side, to keep the centre in place: a width of
    // 100 at 0.9 moves in by 5.
    const Vec2 shrinkage = node.size * (1 - node.own.scale) / 2.0f;
    node.toScreen = placed * Affine::From(shrinkage - pivot, 0, Vec2(node.own.scale));

    // Needs the parent's finished transform and clip, hence parents before children. A turned
    // parent clips to its upright box.
    node.clip = parent.own.clipsChildren ? parent.clip.Intersection(parent.ScreenRect()) : parent.clip;
    if (node.own.escapesClip)
        node.clip = screen;
    for (UiNode* child : node.children)
        PutOnScreen(*child, screen);
}

} // namespace

void UiTree::Build(std::span<SceneObject* const> roots, const Rect& screen) {
    _nodes.clear();
    // The screen acts as the parent of the roots, so they are measured against it and clipped by
    // it like any other child.
    _screen.children.clear();
    _screen.size = screen.Size();
    _screen.clip = screen;
    for (SceneObject* root : roots)
        Collect(*root, _screen);

    // Widths first: how high a text is depends on where it wraps.
    for (const Axis axis : {Horizontal, Vertical}) {
        for (UiNode* root : _screen.children)
            Measure(*root, axis);
        ArrangeChildren(_screen, axis);
    }
    for (UiNode* root : _screen.children)
        PutOnScreen(*root, screen);
    // Being stable, the sort keeps the depth-first order within one sorting order: children over
    // their parent, later siblings over earlier ones.
    std::ranges::stable_sort(_nodes, {}, [](const UiNode* node) { return node->inherited.sortingOrder; });
}

void UiTree::Collect(SceneObject& object, UiNode& parent) {
    if (!object.IsActive())
        return;
    // A disabled canvas takes its whole branch out, not just itself.
    if (const Canvas* canvas = object.Get<Canvas>(); canvas && !canvas->IsEnabled())
        return;
    // An object that only carries behaviour must not take a place in a row.
    if (object.ChildCount() == 0 && !object.Get<RectTransform>() && !object.Get<UiElement>())
        return;

    RectTransform& rect = object.GetOrAdd<RectTransform>();
    // The node lives in the rectangle and is used again for each build, so what the last one left
    // must be reset. The inherited part is copied before the elements speak, and the children copy
    // it after they have changed it.
    UiNode& node = rect._node;
    node.rect = &rect;
    node.parent = &parent;
    node.children.clear();
    node.elements.clear();
    node.inherited = parent.inherited;
    node.own = {};
    for (int i = 0; i < object.ComponentCount(); ++i) {
        UiElement* element = object.ComponentAt(i).As<UiElement>();
        if (element && element->IsEnabled()) {
            node.elements.push_back(element);
            element->Describe(node);
        }
    }
    parent.children.push_back(&node);
    _nodes.push_back(&node);
    for (SceneObject& child : object.Children())
        Collect(child, node);
}

Control* UiTree::ControlAt(Vec2 point) const {
    // The first solid node from the front ends the search. A blocking graphic that belongs to no
    // control therefore gives null and hides the controls behind it.
    for (const UiNode* node : _nodes | std::views::reverse) {
        const bool solid = node->own.control || node->own.blocksTaps;
        if (!solid || !node->inherited.takesTaps || !node->IsVisible() || !node->Contains(point))
            continue;
        // A blocking graphic inside a button passes the tap up to that button.
        while (node && !node->own.control)
            node = node->parent;
        return node ? node->own.control : nullptr;
    }
    return nullptr;
}

} // namespace Platform
