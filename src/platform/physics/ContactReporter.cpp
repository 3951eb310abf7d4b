/*
 * Turns the overlaps and touches of one step into enter, stay and exit callbacks. Report gathers
 * the pairs layer by layer through FindOverlaps and FindCollisions, which pass them to Note, then
 * sorts them by serial and walks them alongside the sorted list of the step before. Tell runs
 * after the gathering is done, and checks each side again before Deliver calls the host's
 * components.
 */
#include "platform/physics/ContactReporter.h"

#include "platform/base/Console.h"

namespace Platform {
namespace {

// Pairs the bit that says whether a host has such a callback with the method to call for it.
struct Notice {
    Callback callback;
    void (Component::*method)(Collider&);
};

// By whether a trigger is involved, then by stage.
constexpr Notice Notices[2][3] = {
    {{Callback::OnCollisionEnter, &Component::OnCollisionEnter},
     {Callback::OnCollisionStay, &Component::OnCollisionStay},
     {Callback::OnCollisionExit, &Component::OnCollisionExit}},
    {{Callback::OnTriggerEnter, &Component::OnTriggerEnter},
     {Callback::OnTriggerStay, &Component::OnTriggerStay},
     {Callback::OnTriggerExit, &Component::OnTriggerExit}},
};

// Looks at all three stages, since a pair must be listed even if its host wants just the exit.
bool Listens(const Collider& collider, bool isTrigger) {
    return std::ranges::any_of(Notices[isTrigger], [&](const Notice& notice) {
        return collider.Host().Callbacks() & MaskOf(notice.callback);
    });
}

void Deliver(const Notice& notice, const SceneObject& host, Collider& other) {
    if (!(host.Callbacks() & MaskOf(notice.callback)))
        return;
    // Count and state are read anew for each component, because the callback before may have
    // changed them.
    for (int i = 0; i < host.ComponentCount(); ++i)
        if (Component& component = host.ComponentAt(i);
            component.Overrides(notice.callback) && component.IsActiveAndEnabled())
            Guarded(typeid(component), [&] { (component.*notice.method)(other); });
}

} // namespace

void ContactReporter::Report(const ColliderIndex& colliders, Solver& solver, const LayerMatrix& matrix) {
    // Last step's list is already sorted, so it can be compared as it is, and swapping lets both
    // vectors keep their memory.
    _previous.swap(_contacts);
    _contacts.clear();
    for (int layer = 0; layer < LayerCount; ++layer) {
        FindOverlaps(colliders, layer, matrix.reports[layer]);
        FindCollisions(colliders, solver, layer, matrix.reports[layer]);
    }
    // The order of the serials is also one that repeats from run to run.
    std::ranges::sort(_contacts, {}, &Contact::Key);

    // A merge of two sorted lists. With (1,2) and (3,4) before and (1,2) and (2,5) now, (1,2) gets
    // a stay, (2,5) an enter and a stay, and (3,4) an exit after the loop. A pair whose kind
    // changed between solid and trigger has the same key but does not go on: it exits as the old
    // kind and enters as the new.
    auto old = _previous.begin();
    for (const Contact& contact : _contacts) {
        const auto goesOn = [&] { return old->Key() == contact.Key() && old->isTrigger == contact.isTrigger; };
        while (old != _previous.end() && old->Key() <= contact.Key() && !goesOn())
            Tell(*old++, Stage::Exit);
        if (old != _previous.end() && goesOn())
            ++old;
        else
            Tell(contact, Stage::Enter);
        Tell(contact, Stage::Stay);
    }
    while (old != _previous.end())
        Tell(*old++, Stage::Exit);
}

void ContactReporter::FindOverlaps(const ColliderIndex& colliders, int layer, LayerMask reported) {
    // Two triggers could each find the other; the one on the lower layer, or else the older one, does.
    const LayerMask lowerLayers = LayerMask::FromBits((1 << layer) - 1);
    // For layer 3 the lower layers are 0 to 2. Solids are sought on every reported layer, but
    // triggers from layer 3 up, as those below find this one themselves.
    for (const PlacedCollider& trigger : colliders.Triggers(layer)) {
        Collider& self = *trigger.collider;
        const LayerMask layers = reported.Without(self._excludedLayers);
        colliders.Search(trigger.bounds, layers, layers.Without(lowerLayers), [&](const PlacedCollider& found) {
            if (!trigger.shape.Overlaps(found.shape))
                return;
            Collider& other = *found.collider;
            // Equality counts as the other's turn because the search also finds the trigger
            // itself.
            const bool isTheOthersTurn =
                other._placedAsTrigger && other._layer == layer && other._serial <= self._serial;
            // This collider's own exclusions were taken out of the searched layers; the other's
            // are checked here, so either side can refuse the pair.
            if (!isTheOthersTurn && !other._excludedLayers.Contains(layer) && &other.Host() != &self.Host())
                Note(self, other, /*isTrigger=*/true);
        });
    }
}

void ContactReporter::FindCollisions(const ColliderIndex& colliders, Solver& solver, int layer, LayerMask reported) {
    // Of two layers the emptier one looks: two characters, and not two thousand enemies.
    const auto rank = [&](int of) { return std::pair(colliders.Solids(of).size(), of); };
    for (int other = 0; other < LayerCount; ++other)
        if (rank(other) < rank(layer))
            reported = reported.Without(other);
    if (reported.IsEmpty())
        return;
    // Within one layer both solids find each other, and the one with the smaller serial notes the
    // pair.
    for (const PlacedCollider& solid : colliders.Solids(layer))
        for (Collider* other : solver.SolidsTouching(*solid.collider, reported))
            if (other->_layer != layer || other->_serial > solid.collider->_serial)
                Note(*solid.collider, *other, /*isTrigger=*/false);
}

void ContactReporter::Note(Collider& a, Collider& b, bool isTrigger) {
    if (!Listens(a, isTrigger) && !Listens(b, isTrigger))
        return;
    // The smaller serial goes first, so a pair has the same key whichever side found it: 7 finding
    // 3 and 3 finding 7 both give (3,7). Without this the merge in Report would see an exit and an
    // enter.
    Contact contact{{a, a._serial}, {b, b._serial}, isTrigger};
    if (a._serial > b._serial)
        std::swap(contact.first, contact.second);
    _contacts.push_back(contact);
}

// An earlier callback may have switched either side off. Then only the exit is told, and only to the side that is left.
void ContactReporter::Tell(const Contact& contact, Stage stage) {
    const Notice& notice = Notices[contact.isTrigger][static_cast<int>(stage)];
    const auto tell = [&](const Side& self, const Side& other) {
        // For an exit the other side's serial is not compared, since being switched off clears it;
        // the collider must still exist, because the callback takes a reference to it.
        if (self.IsCurrent() && (stage == Stage::Exit ? other.collider != nullptr : other.IsCurrent()))
            Deliver(notice, self.collider->Host(), *other.collider);
    };
    // The second call checks both sides again, after the first side's callbacks have run.
    tell(contact.first, contact.second);
    tell(contact.second, contact.first);
}

} // namespace Platform
