#pragma once

#include "platform/physics/ColliderIndex.h"

namespace Platform {

// After each step, lists the touching pairs that the matrix reports and that a component listens to, and compares the
// list with the one before to tell enter, stay and exit. Callbacks run once the list is whole, so they may change
// anything. The step that brings an enter brings a stay as well: a fast shot may overlap its target for no longer.
class ContactReporter {
public:
    void Report(const ColliderIndex& colliders, Solver& solver, const LayerMatrix& matrix);

private:
    struct Side {
        Ref<Collider> collider;
        std::uint32_t serial;

        bool IsCurrent() const { return collider && collider->_serial == serial; }
    };

    struct Contact {
        Side first, second; // by serial
        bool isTrigger;

        std::uint64_t Key() const { return std::uint64_t(first.serial) << 32 | second.serial; }
    };

    enum class Stage { Enter, Stay, Exit };

    void FindOverlaps(const ColliderIndex& colliders, int layer, LayerMask reported);
    void FindCollisions(const ColliderIndex& colliders, Solver& solver, int layer, LayerMask reported);
    void Note(Collider& a, Collider& b, bool isTrigger);
    static void Tell(const Contact& contact, Stage stage);

    std::vector<Contact> _contacts, _previous;
};

} // namespace Platform
