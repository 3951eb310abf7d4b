/*
 * Each frame, Collect advances every registered drawable, drops those out of view and sorts the
 * rest by a packed depth key; Draw then lights and paints them from back to front, with gizmos on
 * top. Both share `_shown` and `_keys`, which are rebuilt each time, so Collect must run first.
 */
#include "platform/render/WorldPainter.h"

#include "platform/render/PaintedPages.h"

#include "platform/scene/Prefetch.h"

#include <bit>

namespace Platform {
namespace {

constexpr float GizmoWidth = 4; // layout pixels

// Layer, order and height as one number that is smaller for what lies further back.
std::uint64_t DepthOf(const Drawable& drawable, const Affine& localToWorld) {
    std::uint32_t height = 0;
    if (drawable.layer == SortingLayer::Pickups || drawable.layer == SortingLayer::Actors) {
        const float y = localToWorld.origin.y + drawable.sortOffset * std::abs(localToWorld.y.y);
        const auto bits = std::bit_cast<std::uint32_t>(y);
        // Inverting the bits of positive floats reverses their order, while negative ones already
        // grow with their magnitude and keep the top bit. So y = 2 gives 0x3FFFFFFF, y = 1 gives
        // 0x407FFFFF and y = -1 gives 0xBF800000: the higher thing is drawn first.
        height = bits >> 31 ? bits : ~bits & 0x7FFFFFFF; // falls as y rises, across both signs
    }
    // Shifts the order to 0..65535, so -1 becomes 32767 and 0 becomes 32768. Without the clamp, a
    // large order would spill into the layer's bits.
    const auto order = static_cast<std::uint64_t>(std::clamp(drawable.order, -32768, 32767) + 32768);
    return static_cast<std::uint64_t>(drawable.layer) << 48 | order << 32 | height;
}

} // namespace

void WorldPainter::Add(Drawable& drawable) {
    if (drawable._index >= 0)
        return;
    drawable._index = static_cast<int>(_drawables.size());
    // A new number at each enabling: among equal depths, whatever was enabled last is drawn on
    // top.
    drawable._serial = _nextSerial++;
    _drawables.push_back(&drawable);
}

void WorldPainter::Remove(Drawable& drawable) {
    if (drawable._index < 0)
        return;
    // The last entry fills the gap, so removal takes constant time but shuffles the list. The
    // index is reset only afterwards, since the removed drawable may itself be the last.
    _drawables.back()->_index = drawable._index;
    _drawables[drawable._index] = _drawables.back();
    _drawables.pop_back();
    drawable._index = -1;
    drawable._visible = false;
}

void WorldPainter::Paint(DrawList& list, const View* view, float engineSeconds) {
    // Collect runs even without a view, because it is what calls Advance.
    Collect(view ? view->GroundBounds() : Rect{Vec2(INFINITY), Vec2(INFINITY)});
    if (view)
        Draw(list, *view);
    // Time is taken off after drawing, so a gizmo with 0 seconds is still shown for one frame.
    for (Gizmo& gizmo : _gizmos)
        gizmo.secondsLeft -= engineSeconds;
    std::erase_if(_gizmos, [](const Gizmo& gizmo) { return gizmo.secondsLeft <= 0; });
}

void WorldPainter::Collect(const Rect& visible) {
    _shown.clear();
    _keys.clear();
    for (size_t i = 0; i < _drawables.size(); ++i) {
        PrefetchAhead(_drawables, i);
        Drawable* drawable = _drawables[i];
        // Comes before culling: things off screen must move on too, and a trail's bounds depend on
        // the points updated here.
        drawable->Advance();
        if (drawable->IsFarFrom(visible)) {
            drawable->_visible = false;
            continue;
        }
        const Affine localToWorld = drawable->LocalToWorld();
        drawable->_visible = drawable->Bounds(localToWorld).Overlaps(visible);
        if (!drawable->_visible)
            continue;
        // Sorting moves these small keys and leaves the larger entries of `_shown` in place.
        _keys.push_back(
            {DepthOf(*drawable, localToWorld), drawable->_serial, static_cast<std::uint32_t>(_shown.size())});
        _shown.push_back({drawable, localToWorld});
    }
    std::sort(_keys.begin(), _keys.end(), [](const SortKey& a, const SortKey& b) {
        return a.depth != b.depth ? a.depth < b.depth : a.serial < b.serial;
    });
}

void WorldPainter::Draw(DrawList& list, const View& view) {
    DrawContext context{list, view.Flattened(), view.GroundBounds(), {}, {}};
    _lighting.Gather(context.visible);
    // Drawables always draw flat; under a perspective lens their corners are then moved to where it puts them.
    if (!view.IsOrthographic())
        list.SetWarp([&view, toGround = context.worldToScreen.Inverse()](Vec2 corner) {
            return view.GroundToScreen(toGround(corner));
        });

    for (const SortKey& key : _keys) {
        const auto& [drawable, localToWorld] = _shown[key.index];
        // Screen drawables work in screen coordinates, which the perspective warp would distort.
        // It stays off for whatever is sorted after them.
        if (drawable->layer == SortingLayer::Screen)
            list.SetWarp(nullptr);
        context.localToWorld = localToWorld;
        context.light = _lighting.At(drawable->layer, localToWorld.origin);
        drawable->Draw(context);
    }
    // The warp holds a reference to `view`, and the gizmos below are already projected by
    // GroundToScreen, so it has to be off by now.
    list.SetWarp(nullptr);

    const Sprite ring(PaintedPages::Get().ring);
    for (const Gizmo& gizmo : _gizmos) {
        const Vec2 from = view.GroundToScreen(gizmo.from);
        if (gizmo.radius <= 0) {
            list.DrawLine(from, view.GroundToScreen(gizmo.to), GizmoWidth, gizmo.color);
            continue;
        }
        const float radius = glm::length(view.GroundToScreen(gizmo.from + Vec2(gizmo.radius, 0)) - from);
        list.Draw(ring, 0, Rect::Around(from, Vec2(2 * radius)), {}, {.color = gizmo.color});
    }
}

} // namespace Platform
