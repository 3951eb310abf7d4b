#pragma once

#include <bit>

#include "platform/physics/Solver.h"

namespace Platform {

// A collider as the last step left it.
struct PlacedCollider {
    Rect bounds;
    Shape shape;
    Collider* collider;
};

// The colliders that are in the world, packed by layer and kind, and the search among them.
class ColliderIndex {
public:
    using List = std::vector<PlacedCollider>;

    explicit ColliderIndex(Solver& solver) : _solver(solver) {}

    const List& Solids(int layer) const { return _lists[layer]; }
    const List& Triggers(int layer) const { return _lists[LayerCount + layer]; }
    std::array<List, 2 * LayerCount>& AllLists() { return _lists; }

    void Add(Collider& collider, const Shape& shape) {
        List& list = ListOf(collider);
        collider._place = static_cast<std::uint32_t>(list.size());
        list.push_back({shape.Bounds(), shape, &collider});
    }

    void Remove(const Collider& collider) {
        List& list = ListOf(collider);
        list.back().collider->_place = collider._place;
        list[collider._place] = list.back();
        list.pop_back();
    }

    // Visits those whose bounds meet the area. The visitor must not change colliders or search again.
    template <class Visitor>
    void Search(const Rect& area, LayerMask solidLayers, LayerMask triggerLayers, Visitor visit) const {
        const auto offer = [&](const PlacedCollider& placed) {
            if (placed.bounds.Overlaps(area))
                visit(placed);
        };
        const bool isSmall = area.Width() * area.Height() < MaxAreaForTree;
        LayerMask inTree;
        for (unsigned lists = solidLayers.bits | unsigned(triggerLayers.bits) << LayerCount; lists;
             lists &= lists - 1) {
            const int index = std::countr_zero(lists);
            if (index < LayerCount && isSmall && _lists[index].size() > MinCountForTree)
                inTree = inTree.With(index);
            else
                std::ranges::for_each(_lists[index], offer);
        }
        if (!inTree.IsEmpty())
            for (const Collider* solid : _solver.SolidsAround(area, inTree))
                offer(Solids(solid->_layer)[solid->_place]);
    }

private:
    // The solver's tree holds all layers at once, so it only beats a scan for a small area of a full layer. A line of
    // sight to the obstacles would otherwise wade through the whole crowd.
    static constexpr float MaxAreaForTree = 40;
    static constexpr size_t MinCountForTree = 128;

    List& ListOf(const Collider& collider) { return _lists[collider._placedAsTrigger * LayerCount + collider._layer]; }

    Solver& _solver;
    std::array<List, 2 * LayerCount> _lists;
};

} // namespace Platform
