/*
 * Mirrors solid colliders into a Box2D world and moves all bodies. Add and Remove keep one Box2D
 * body for each rigidbody that has solids, and one for each solid without a rigidbody. Step works
 * out velocities itself, lets Box2D resolve collisions, then copies the results back. The two
 * queries share _found, so each call overwrites the last answer.
 */
#include "platform/physics/Solver.h"

#include <box2d/box2d.h>

#include "platform/scene/Prefetch.h"

namespace Platform {
namespace {

// A crowd need not be exact, only quick.
constexpr int VelocityIterations = 4, PositionIterations = 2;
// Box2D asserts on a polygon without area.
constexpr float MinHalfSize = 0.01f;

b2Vec2 ToBox2D(Vec2 v) {
    return {v.x, v.y};
}

Vec2 FromBox2D(b2Vec2 v) {
    return {v.x, v.y};
}

// It also asserts on numbers that are not finite, and bad data must not end the game.
Vec2 Finite(Vec2 v) {
    return std::isfinite(v.x + v.y) ? v : Vec2(0);
}

// Reads back what Add stored in the fixture: its own layer as the category and its collider as the
// user data.
void KeepIfOn(LayerMask layers, b2Fixture& fixture, std::vector<Collider*>& found) {
    if (fixture.GetFilterData().categoryBits & layers.bits)
        found.push_back(reinterpret_cast<Collider*>(fixture.GetUserData().pointer));
}

} // namespace

Solver::Solver() : _world(std::make_unique<b2World>(b2Vec2(0, 0))) {
    _world->SetContinuousPhysics(false);
    _world->SetAllowSleeping(false);
    // Step applies forces itself and SolidsTouching reads contacts straight from the world, so
    // Box2D's stored forces and contact callbacks are not used.
    _world->SetAutoClearForces(false);
    _world->SetContactListener(nullptr);
}

// Defined here because the header only declares b2World, and unique_ptr needs the complete type to
// delete it.
Solver::~Solver() = default;

void Solver::Add(Collider& solid, LayerMask blockedBy) {
    Rigidbody* rigidbody = solid._body;
    b2Body* body = rigidbody ? rigidbody->_solverBody : nullptr;
    // A rigidbody's solids share one Box2D body, made with the first of them. A solid without a
    // rigidbody gets its own, which is static by default.
    if (!body) {
        b2BodyDef definition;
        if (rigidbody)
            definition.type = rigidbody->_type == BodyType::Dynamic ? b2_dynamicBody : b2_kinematicBody;
        definition.position = ToBox2D(Finite(rigidbody ? rigidbody->_position : solid.Host().Position2D()));
        definition.fixedRotation = true;
        body = _world->CreateBody(&definition);
    }

    const Shape& shape = solid._localShape;
    b2CircleShape circle;
    b2PolygonShape box;
    b2FixtureDef definition;
    if (shape.IsBox()) {
        // A box of half size (1, 0) goes in as (1, 0.01).
        const Vec2 halfSize = glm::max(shape.halfSize, MinHalfSize);
        box.SetAsBox(halfSize.x, halfSize.y, ToBox2D(shape.center), AngleOf(shape.axis) * DegToRad);
        definition.shape = &box;
    } else {
        circle.m_p = ToBox2D(shape.center);
        circle.m_radius = shape.radius;
        definition.shape = &circle;
    }
    definition.friction = 0;
    // Box2D lets two such fixtures collide only if the mask of each contains the category of the
    // other.
    definition.filter.categoryBits = LayerMask(solid._layer).bits;
    definition.filter.maskBits = blockedBy.bits;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&solid);
    // CreateFixture copies the shape, so the local shapes may go out of scope.
    solid._fixture = body->CreateFixture(&definition);

    if (rigidbody) {
        rigidbody->_solverBody = body;
        ApplyMass(*rigidbody);
    }
}

void Solver::Remove(Collider& solid) {
    b2Fixture* fixture = std::exchange(solid._fixture, nullptr);
    b2Body* body = fixture->GetBody();
    if (body->GetFixtureList()->GetNext()) {
        body->DestroyFixture(fixture);
        // Destroying a fixture makes Box2D work out the mass again from densities, so the set mass
        // is restored. Only a rigidbody's solids share a body, so _body is not null here.
        ApplyMass(*solid._body);
        return;
    }
    _world->DestroyBody(body);
    if (solid._body)
        solid._body->_solverBody = nullptr;
}

void Solver::ApplyMass(Rigidbody& body) {
    const b2MassData mass{body._mass, {0, 0}, 0};
    body._solverBody->SetMassData(&mass);
}

void Solver::ApplyPosition(Rigidbody& body) {
    body._solverBody->SetTransform(ToBox2D(Finite(body._position)), 0);
}

void Solver::Step(const std::vector<Rigidbody*>& bodies, float seconds) {
    const auto fetch = [&](size_t index) {
        PrefetchAhead(bodies, index);
        if (const size_t soon = index + 4; soon < bodies.size())
            Prefetch(bodies[soon]->_solverBody);
        return bodies[index];
    };
    for (size_t i = 0; i < bodies.size(); ++i) {
        Rigidbody* body = fetch(i);
        body->FollowHost();
        // Dividing by the drag term slows a body without reversing it, however large a positive
        // drag is. With no force, a velocity of 10 at drag 2 over 0.025 seconds becomes 10 / 1.05,
        // about 9.52.
        if (body->_type == BodyType::Dynamic)
            body->_velocity = (body->_velocity + body->_force * (seconds / body->_mass)) / (1 + seconds * body->drag);
        body->_velocity = Finite(body->_velocity);
        if (body->_solverBody)
            body->_solverBody->SetLinearVelocity(ToBox2D(body->_velocity));
    }
    _world->Step(seconds, VelocityIterations, PositionIterations);
    for (size_t i = 0; i < bodies.size(); ++i) {
        Rigidbody* body = fetch(i);
        // Collisions may have changed both values, so they are read back. A body without a solid
        // has nothing to bump into and moves straight on.
        if (body->_solverBody) {
            body->_position = FromBox2D(body->_solverBody->GetPosition());
            body->_velocity = FromBox2D(body->_solverBody->GetLinearVelocity());
        } else {
            body->_position += body->_velocity * seconds;
        }
        body->ShowIfMoved(body->_position);
    }
}

const std::vector<Collider*>& Solver::SolidsAround(const Rect& area, LayerMask layers) {
    struct Gatherer {
        const b2BroadPhase& tree;
        LayerMask layers;
        std::vector<Collider*>& found;

        // Box2D calls this for each box in its tree that meets the area, and true keeps the query
        // going. Those boxes are a little larger than the fixtures, hence the near misses.
        bool QueryCallback(int proxy) {
            KeepIfOn(layers, *static_cast<b2FixtureProxy*>(tree.GetUserData(proxy))->fixture, found);
            return true;
        }
    } gatherer{_world->GetContactManager().m_broadPhase, layers, _found};

    _found.clear();
    gatherer.tree.Query(&gatherer, {ToBox2D(area.min), ToBox2D(area.max)});
    return _found;
}

const std::vector<Collider*>& Solver::SolidsTouching(const Collider& solid, LayerMask layers) {
    _found.clear();
    // The list covers all fixtures of the body and includes pairs whose boxes merely overlap, so
    // both the fixture and IsTouching are checked.
    for (b2ContactEdge* edge = solid._fixture->GetBody()->GetContactList(); edge; edge = edge->next) {
        b2Fixture *a = edge->contact->GetFixtureA(), *b = edge->contact->GetFixtureB();
        if (edge->contact->IsTouching() && (a == solid._fixture || b == solid._fixture))
            KeepIfOn(layers, a == solid._fixture ? *b : *a, _found);
    }
    return _found;
}

} // namespace Platform
