/*
 * Runs the simulation and keeps an index of placed colliders current. A new or changed collider
 * goes through Renew into a waiting list, from which PlaceWaiting enters it in the index and, if
 * solid, in the solver. Step cuts its time into substeps that place, solve, follow the objects and
 * report contacts, in that order. OnFrame shows bodies between their last two positions.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/scene/Clock.h"
#include "platform/scene/Prefetch.h"

namespace Platform {
namespace {

// A little over the fixed step, so that rounding never splits an ordinary one.
constexpr float LongestSubstep = 0.025f;
constexpr int MaxSubsteps = 32;

// The result indexes the layer matrix, so a layer out of range is pulled in: -1 becomes 0.
int LayerOf(const Collider& collider) {
    return std::clamp(collider.Host().layer, 0, LayerCount - 1);
}

} // namespace

void PhysicsWorld::SetLayerMatrix(const LayerMatrix& matrix) {
    _matrix = matrix;
    // Fixtures carry a copy of their row of the matrix, so every placed collider is entered again.
    // Renew takes the last one off its list, which is what ends the loop.
    for (const ColliderIndex::List& list : _colliders.AllLists())
        while (!list.empty())
            Renew(*list.back().collider);
}

void PhysicsWorld::Step(float seconds) {
    // Done even for a step of no length, so that OnFrame then shows each body at its present
    // position.
    for (Rigidbody* body : _bodies)
        body->_previousPosition = body->_position;
    if (!(seconds > 0))
        return;

    // 0.06 seconds gives ceil(2.4) = 3 substeps of 0.02. Past 0.8 seconds the count stays at 32
    // and the substeps grow longer.
    const int substeps = std::clamp(ToInt(std::ceil(seconds / LongestSubstep)), 1, MaxSubsteps);
    for (int left = substeps; left > 0; --left) {
        PlaceWaiting();
        _solver.Step(_bodies, seconds / static_cast<float>(substeps));
        // Forces act through all substeps. They are cleared before the last report, so that one
        // added during it lasts into the next step.
        if (left == 1)
            for (Rigidbody* body : _bodies)
                body->_force = {};
        FollowObjects();
        // Colliders() places again what FollowObjects has just renewed, before contacts are looked
        // for.
        _contacts.Report(Colliders(), _solver, _matrix);
    }
}

const ColliderIndex& PhysicsWorld::Colliders() {
    PlaceWaiting();
    return _colliders;
}

void PhysicsWorld::Add(Rigidbody& body) {
    body._place = static_cast<std::uint32_t>(_bodies.size());
    _bodies.push_back(&body);
}

void PhysicsWorld::Remove(Rigidbody& body) {
    // The last body fills the gap: removing A from A, B, C leaves C, B, with C's place now 0.
    _bodies.back()->_place = body._place;
    _bodies[body._place] = _bodies.back();
    _bodies.pop_back();
}

void PhysicsWorld::Add(Collider& collider) {
    collider._serial = ++_lastSerial;
    Renew(collider);
}

void PhysicsWorld::Renew(Collider& collider) {
    if (std::exchange(collider._isPlaced, false)) {
        _colliders.Remove(collider);
        // The solver reads _body to release the fixture, so it must still be the one the collider
        // was placed with.
        if (collider._fixture)
            _solver.Remove(collider);
    }
    // The flag keeps a collider from queueing twice, however often it is renewed.
    if (collider.IsActiveAndEnabled() && !std::exchange(collider._isWaiting, true))
        _waiting.emplace_back(collider);
}

void PhysicsWorld::PlaceWaiting() {
    for (Collider* collider : _waiting) {
        if (!collider)
            continue;
        collider->_isWaiting = false;
        if (collider->IsActiveAndEnabled())
            Place(*collider);
    }
    _waiting.clear();
}

void PhysicsWorld::Place(Collider& collider) {
    Rigidbody* body = collider.Host().Get<Rigidbody>();
    collider._body = body && body->IsActiveAndEnabled() ? body : nullptr;
    collider._isPlaced = true;
    collider._placedAsTrigger = collider.IsTrigger();
    collider._layer = LayerOf(collider);
    collider._localShape = collider.ShapeAt({});
    // Must come before _position is read, both here and in the solver, or a body whose object was
    // just moved would be placed at its old spot.
    if (collider._body)
        body->FollowHost();
    _colliders.Add(collider, collider.ShapeAt(collider._body ? body->_position : collider.Host().Position2D()));
    if (!collider.IsTrigger())
        _solver.Add(collider, _matrix.blocks[collider._layer].Without(collider._excludedLayers));
}

void PhysicsWorld::FollowObjects() {
    for (ColliderIndex::List& list : _colliders.AllLists()) {
        // Backwards, because renewing one moves the last into its place.
        for (size_t i = list.size(); i-- > 0;) {
            PrefetchAhead(list, i, -1, &PlacedCollider::collider);
            PlacedCollider& placed = list[i];
            Collider& collider = *placed.collider;
            Shape shape = collider.ShapeAt({});
            const bool isReshaped = shape != collider._localShape;
            shape.center += collider.Host().Position2D();
            // A body carries its fixtures along, so movement alone makes only a bodiless solid
            // stale. Triggers have no fixture and get their new shape written in place.
            const bool isStaleInSolver =
                collider._fixture && (isReshaped || (!collider._body && shape != placed.shape));
            if (isStaleInSolver || LayerOf(collider) != collider._layer)
                Renew(collider);
            else
                placed = {shape.Bounds(), shape, &collider};
        }
    }
}

// Before the components' Update, so that the camera and all that follows a body see it where it will be drawn.
void PhysicsWorld::OnFrame(FramePhase phase) {
    if (phase != FramePhase::Update)
        return;
    const float fraction = Clock::FixedStepFraction();
    for (size_t i = 0; i < _bodies.size(); ++i) {
        PrefetchAhead(_bodies, i);
        Rigidbody* body = _bodies[i];
        // A place set by code wins over interpolation, because this makes both positions equal.
        // Otherwise 2 and 4 at a fraction of 0.25 show 2.5.
        body->FollowHost();
        body->ShowIfMoved(LerpUnclamped(body->_previousPosition, body->_position, fraction));
    }
}

} // namespace Platform
