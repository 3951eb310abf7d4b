#include "companion/CompanionGait.h"

#include "core/time/TimeService.h"
#include "platform/physics/Physics.h"

namespace Game {

namespace {

constexpr float ProbeRadius = 0.5f; // slimmer than she is, so that a wall which she only touches is not in her way
constexpr float SideMemory = 0.5f;  // seconds
constexpr int MostTurns = 3;        // enough to turn round in a dead end

Vec2 LeftOf(Vec2 direction) {
    return {-direction.y, direction.x};
}

} // namespace

Vec2 CompanionGait::Skirt(Vec2 position, Vec2 heading, float distanceToGoal, LayerMask obstacles) {
    const float now = Services::Get<TimeService>().Time();
    if (now >= _keepSideUntil)
        _corner.reset();
    // On her way out of a corner she looks as far as that, or she would turn back into it.
    float reach = std::min(lookAhead + Distance(position, _corner.value_or(position)), distanceToGoal);

    for (int turn = 0; turn < MostTurns && heading != Vec2(0); ++turn) {
        const std::optional<CastHit> hit = Physics::CircleCast(position, ProbeRadius, heading, reach, obstacles);
        if (!hit || hit->distance == 0)
            break;
        // The shorter way round leads away from the obstacle's middle.
        if (now >= _keepSideUntil)
            _side = glm::dot(LeftOf(heading), hit->collider->Bounds().Center() - position) >= 0 ? 1 : -1;
        _keepSideUntil = now + SideMemory;
        if (turn > 0 && !_corner)
            _corner = position;

        const Vec2 normal = Normalized(position + heading * hit->distance - hit->point);
        heading = LeftOf(normal) * _side;
        reach = lookAhead;
    }
    return heading;
}

Vec2 CompanionGait::Ease(Vec2 lastInput, Vec2 heading, float distanceToGoal) const {
    if (heading == Vec2(0))
        return heading;
    const float pace = distanceToGoal >= slowingDistance ? 1 : std::max(slowestPace, distanceToGoal / slowingDistance);
    return MoveTowards(lastInput, heading * pace, acceleration * Services::Get<TimeService>().DeltaTime());
}

} // namespace Game
