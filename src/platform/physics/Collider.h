#pragma once

#include <utility>

#include "platform/physics/LayerMatrix.h"
#include "platform/physics/Shape.h"
#include "platform/scene/SceneObject.h"

class b2Fixture;

namespace Platform {

class Rigidbody;

enum class ColliderKind {
    Solid,   // blocks; moved by a Rigidbody on the same object, and a fixed obstacle without one
    Trigger, // only notices overlaps, with solids and other triggers alike; needs no Rigidbody
};

// A shape on its object's layer that follows the object's position, rotation and scale from step to step. Contacts are
// told to the components of that same object. Switch it with SetEnabled, which is cheap; one that is switched on is
// placed at the next step or query, so the object may be positioned afterwards.
class Collider : public Component {
public:
    bool IsTrigger() const { return _kind == ColliderKind::Trigger; }
    void SetTrigger(bool isTrigger) { Change(_kind, isTrigger ? ColliderKind::Trigger : ColliderKind::Solid); }

    // Of its centre, in the object's space.
    void SetOffset(Vec2 offset) { Change(_offset, offset); }

    // Layers that this one collider has nothing to do with, whatever the matrix says. Queries still find it.
    void SetExcludedLayers(LayerMask layers) { Change(_excludedLayers, layers); }

    // In the world, as the object stands now.
    Rect Bounds() const { return ShapeAt(Host().Position2D()).Bounds(); }

    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider(float radius, Vec2 size, ColliderKind kind) : _radius(radius), _size(size), _kind(kind) {}

    template <class T>
    void Change(T& field, T value) {
        if (std::exchange(field, value) != value)
            Renew();
    }

    float _radius;
    Vec2 _size;

private:
    friend class ColliderIndex;
    friend class ContactReporter;
    friend class PhysicsWorld;
    friend class Solver;

    void Renew();
    Shape ShapeAt(Vec2 position) const;

    ColliderKind _kind;
    Vec2 _offset{};
    LayerMask _excludedLayers;

    // How it stands in the physics world.
    bool _isWaiting = false, _isPlaced = false, _placedAsTrigger = false;
    int _layer = 0;
    std::uint32_t _place = 0;
    std::uint32_t _serial = 0; // new each time it is switched on, so a pooled object's contacts start afresh
    Shape _localShape;         // turned and scaled, around the object's position
    Rigidbody* _body = nullptr;
    b2Fixture* _fixture = nullptr;
};

// Scales with the larger of its object's two scales.
class CircleCollider final : public Collider {
public:
    explicit CircleCollider(float radius = 0.5f, ColliderKind kind = ColliderKind::Solid)
        : Collider(radius, {}, kind) {}

    float Radius() const { return _radius; }
    void SetRadius(float radius) { Change(_radius, radius); }
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec2 size = {1, 1}, ColliderKind kind = ColliderKind::Solid) : Collider(0, size, kind) {}

    Vec2 Size() const { return _size; }
};

} // namespace Platform
