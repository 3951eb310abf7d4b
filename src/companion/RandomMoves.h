#pragma once

#include "core/Prelude.h"

namespace Game {

// Makes its object wander, for test scenes. It runs on engine time, so a pause does not stop it.
class RandomMoves final : public Component {
public:
    float moveSpeed = 5;               // units a second
    float directionChangeInterval = 3; // seconds

    void ChangeDirection() {
        _directionChangeTimer = directionChangeInterval;
        _movementDirection = ToVec3(Random::Generator().OnUnitCircle());
    }

    void Start() override { ChangeDirection(); }

    void Update() override {
        Host().Translate(_movementDirection * moveSpeed * Clock::DeltaTime());
        _directionChangeTimer -= Clock::DeltaTime();
        if (_directionChangeTimer <= 0)
            ChangeDirection();
    }

private:
    Vec3 _movementDirection{};
    float _directionChangeTimer = 0;
};

} // namespace Game
