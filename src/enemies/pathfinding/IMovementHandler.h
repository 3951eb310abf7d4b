#pragma once

#include "core/Prelude.h"

namespace Game {

// Knows where the ground is free.
class IMovementHandler {
public:
    virtual ~IMovementHandler() = default;

    virtual Vec3 GetClosestWalkablePosition(Vec3 position) = 0;
    virtual Task<Vec3> GetClosestWalkablePositionAsync(Vec3 position) = 0;
};

// Takes the whole world to be free.
class DirectMovement final : public IMovementHandler {
public:
    Vec3 GetClosestWalkablePosition(Vec3 position) override { return position; }
    Task<Vec3> GetClosestWalkablePositionAsync(Vec3 position) override { co_return position; }
};

} // namespace Game
