#pragma once

#include <memory>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

class b2World;

namespace Platform {

// Our one door to Box2D, which is given the solid colliders only: it keeps them apart and finds them by place.
// Triggers and bodies without a solid never enter it, which is what makes shots and gems cheap.
class Solver {
public:
    Solver();
    ~Solver();

    void Add(Collider& solid, LayerMask blockedBy);
    void Remove(Collider& solid);
    static void ApplyMass(Rigidbody& body);
    static void ApplyPosition(Rigidbody& body);

    // Integrates every body's forces and velocity, and shows each at its new position.
    void Step(const std::vector<Rigidbody*>& bodies, float seconds);

    // Both give a list that lasts until the next call of either. The first may include near misses.
    const std::vector<Collider*>& SolidsAround(const Rect& area, LayerMask layers);
    const std::vector<Collider*>& SolidsTouching(const Collider& solid, LayerMask layers);

private:
    std::unique_ptr<b2World> _world;
    std::vector<Collider*> _found;
};

} // namespace Platform
