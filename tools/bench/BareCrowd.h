#pragma once

#include <box2d/box2d.h>

#include <span>
#include <vector>

#include "platform/base/Math.h"

namespace Bench {

// The yardstick: a crowd in Box2D with no game around it. It is set up, and steered, as the game's is.
class BareCrowd {
public:
    BareCrowd(std::span<const Platform::Vec2> enemies, std::span<const Platform::Vec2> characters, float speed);

    // Gives the milliseconds spent inside Box2D's steps. The steering between them is not counted.
    double StepOneSecond();

private:
    void AddCircle(Platform::Vec2 position, b2BodyType type, std::vector<b2Body*>& to);
    void Steer(b2Body& enemy) const;

    b2World _world{{0, 0}};
    std::vector<b2Body*> _enemies, _characters;
    float _speed;
    size_t _steps = 0;
};

} // namespace Bench
