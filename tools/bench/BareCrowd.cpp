/*
 * Steps a bare Box2D world in which moving circles press towards fixed ones, and times the
 * stepping alone. The constructor turns positions into bodies that the world owns; the two vectors
 * only point at them, sorted by role. StepOneSecond mixes steering with world steps, and its
 * running step count carries the steering rhythm from one call to the next.
 */
#include "bench/BareCrowd.h"

#include "bench/Meters.h"

namespace Bench {
namespace {

constexpr float BodyRadius = 0.85f;
constexpr int StepsPerSecond = 50, VelocityIterations = 4, PositionIterations = 2;
constexpr size_t StepsPerSteering = 4;
constexpr float SteeringBlend = 0.4f;

} // namespace

BareCrowd::BareCrowd(std::span<const Platform::Vec2> enemies, std::span<const Platform::Vec2> characters, float speed)
    : _speed(speed) {
    _world.SetContinuousPhysics(false);
    _world.SetAllowSleeping(false);
    for (const Platform::Vec2 position : enemies)
        AddCircle(position, b2_dynamicBody, _enemies);
    for (const Platform::Vec2 position : characters)
        AddCircle(position, b2_staticBody, _characters);
}

void BareCrowd::AddCircle(Platform::Vec2 position, b2BodyType type, std::vector<b2Body*>& to) {
    b2BodyDef body;
    body.type = type;
    body.position = {position.x, position.y};
    body.fixedRotation = true;
    b2CircleShape circle;
    circle.m_radius = BodyRadius;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.density = 1;
    fixture.friction = 0;
    to.emplace_back(_world.CreateBody(&body))->CreateFixture(&fixture);
}

// Needs at least one character, as the minimum of an empty range is undefined. From rest at speed
// 3, the first call gives 0.4 * 3 = 1.2 and a second the same way 0.6 * 1.2 + 1.2 = 1.92.
void BareCrowd::Steer(b2Body& enemy) const {
    const auto wayTo = [&](const b2Body* character) { return character->GetPosition() - enemy.GetPosition(); };
    b2Vec2 way = wayTo(std::ranges::min(_characters, {}, [&](const b2Body* c) { return wayTo(c).LengthSquared(); }));
    way.Normalize();
    enemy.SetLinearVelocity((1 - SteeringBlend) * enemy.GetLinearVelocity() + SteeringBlend * _speed * way);
}

double BareCrowd::StepOneSecond() {
    double milliseconds = 0;
    for (int step = 0; step < StepsPerSecond; ++step, ++_steps) {
        // Steers before steps 0, 4, ... 48 of the first second, 13 times, and before 52, ... 96 of
        // the next, 12 times.
        if (_steps % StepsPerSteering == 0)
            for (b2Body* enemy : _enemies)
                Steer(*enemy);
        milliseconds +=
            CpuMillisecondsOf([&] { _world.Step(1.0f / StepsPerSecond, VelocityIterations, PositionIterations); });
    }
    return milliseconds;
}

} // namespace Bench
