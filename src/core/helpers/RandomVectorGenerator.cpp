/*
 * Places points by drawing them at random and rejecting those too close to the ones already
 * placed. Both list-making methods clear the shared static randomPositions, then add to it point
 * by point, and GetRandomPosition tests each draw against what it holds by then. They return a
 * copy, so a later call does not change an earlier result.
 */
#include "core/helpers/RandomVectorGenerator.h"

#include "core/OrrowinLogger.h"
#include "platform/base/Random.h"
#include "platform/physics/Physics.h"

namespace Game {
namespace {

constexpr float Extent = 1000;
constexpr int MaxDraws = 100000;
constexpr int MaxCollisionAttempts = 50;

} // namespace

std::vector<Vec2> RandomVectorGenerator::GetRandomPositions(int count, float minimumDistance) {
    randomPositions.clear();
    for (int i = 0; i < count; ++i)
        randomPositions.push_back(GetRandomPosition(minimumDistance));
    return randomPositions;
}

std::vector<Vec2> RandomVectorGenerator::GetRandomPositionsWithCollisionCheck(int count, float minimumDistance) {
    const auto addClearPosition = [minimumDistance] {
        // A colliding draw is never stored, so it takes no room from later ones. The return skips
        // the warning; after 50 collisions the point is given up and the next one is tried.
        for (int attempt = 0; attempt < MaxCollisionAttempts; ++attempt)
            if (const Vec2 position = GetRandomPosition(minimumDistance); !IsColliding(position))
                return randomPositions.push_back(position);
        OrrowinLogger::LogWarning("RandomVectorGenerator => Max attempts reached for "
                                  "GetRandomPositionsWithCollisionCheck. Could not find a valid position.");
    };
    randomPositions.clear();
    for (int i = 0; i < count; ++i)
        addClearPosition();
    return randomPositions;
}

// Does not add the point to the list; the caller must do so before it asks for the next, or the
// two may lie too close together.
Vec2 RandomVectorGenerator::GetRandomPosition(float minimumDistance) {
    for (int draw = 0; draw < MaxDraws; ++draw) {
        const Vec2 position{Random::Range(-Extent, Extent), Random::Range(-Extent, Extent)};
        if (IsPositionValid(position, minimumDistance))
            return position;
    }
    throw std::runtime_error("No room is left for another point at that distance");
}

bool RandomVectorGenerator::IsPositionValid(Vec2 position, float minimumDistance) {
    // A point exactly at the minimum distance passes, and with an empty list every point does.
    return std::ranges::none_of(randomPositions,
                                [&](Vec2 other) { return Distance(position, other) < minimumDistance; });
}

bool RandomVectorGenerator::IsColliding(Vec2 position) {
    return Physics::OverlapCircle(position, 1) != nullptr;
}

} // namespace Game
