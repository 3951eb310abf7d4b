#pragma once

#include "platform/physics/ContactReporter.h"
#include "platform/scene/Module.h"

namespace Platform {

// Keeps bodies and colliders in step with their objects. The game uses it through Physics.h.
class PhysicsWorld : public Module {
public:
    void SetLayerMatrix(const LayerMatrix& matrix);
    void Step(float seconds);
    // Brought up to date for a query.
    const ColliderIndex& Colliders();

    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Add(Collider& collider);
    // Takes it out of the world. If it is still switched on, it is placed anew before the next step or query.
    void Renew(Collider& collider);

    void OnFrame(FramePhase phase) override;

private:
    void PlaceWaiting();
    void Place(Collider& collider);
    void FollowObjects();

    Solver _solver;
    ColliderIndex _colliders{_solver};
    ContactReporter _contacts;
    LayerMatrix _matrix;
    std::vector<Rigidbody*> _bodies;
    std::vector<Ref<Collider>> _waiting;
    std::uint32_t _lastSerial = 0;
};

} // namespace Platform
