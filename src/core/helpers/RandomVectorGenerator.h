#pragma once

#include <vector>

#include "core/Prelude.h"
#include "platform/base/Math.h"

namespace Game {

// Scatters points that keep their distance from each other, from -1000 to 1000 on both axes.
class RandomVectorGenerator {
public:
    // The points made by the last call.
    static inline std::vector<Vec2> randomPositions;

    static std::vector<Vec2> GetRandomPositions(int count, float minimumDistance);
    // Leaves out, with a warning, each point for which it finds no place clear of colliders.
    static std::vector<Vec2> GetRandomPositionsWithCollisionCheck(int count, float minimumDistance);
    // Throws when there seems to be no room left.
    static Vec2 GetRandomPosition(float minimumDistance);
    static bool IsPositionValid(Vec2 position, float minimumDistance);
    static bool IsColliding(Vec2 position);
};

} // namespace Game
