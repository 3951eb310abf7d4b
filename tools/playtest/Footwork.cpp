#include "playtest/Footwork.h"

#include "combat/characters/PlayerManager.h"
#include "core/Layers.h"
#include "platform/physics/Physics.h"

namespace Playtest {
namespace {

constexpr int DirectionCount = 16;
constexpr float WalkingSpeed = 6, BodyRadius = 0.6f;          // as the bot believes them
constexpr float Moments[] = {0.15f, 0.35f, 0.6f, 0.9f, 1.3f}; // seconds ahead at which a course is checked
constexpr float ComfortGap = 1.5f;                            // a threat further from the skin does not worry it
constexpr float LaneWeight = 3;
constexpr float Steadiness = 0.06f, WallDread = 0.25f;
constexpr float DetourLength = 7;

Vec2 CompassPoint(int index) {
    return DirectionOf(360.0f * static_cast<float>(index) / DirectionCount);
}

// How far it can walk that way. The probe is thinner than the body, so that it can leave a wall that it touches.
float Room(Vec2 from, Vec2 direction, float most) {
    if (direction == Vec2{})
        return most;
    const auto wall = Physics::CircleCast(from, BodyRadius * 0.7f, direction, most, Layers::Obstacles);
    return wall ? wall->distance : most;
}

float DistanceToLane(Vec2 place, const Sight::Lane& lane) {
    const Vec2 along = lane.to - lane.from;
    const float share = Clamp01(glm::dot(place - lane.from, along) / std::max(SqrLength(along), 1.0f));
    return Distance(place, lane.from + along * share);
}

} // namespace

// Straight, or else along the open direction that turns least from it and from the present heading.
Vec2 Footwork::WayTo(Vec2 place, Vec2 from) const {
    const Vec2 straight = Normalized(place - from);
    const float reach = std::clamp(Distance(place, from) - 1, 0.1f, DetourLength);
    if (Room(from, straight, reach) >= reach)
        return straight;
    Vec2 best = straight;
    float bestFit = -INFINITY;
    for (int i = 0; i < DirectionCount; ++i) {
        const Vec2 direction = CompassPoint(i);
        const float fit = glm::dot(direction, straight + 0.6f * _heading);
        if (fit > bestFit && Room(from, direction, reach) >= reach) {
            best = direction;
            bestFit = fit;
        }
    }
    return best;
}

float Footwork::DangerAt(Vec2 place, float secondsAhead) const {
    float danger = 0;
    for (const Sight::Threat& threat : _sight.threats) {
        const Vec2 expected = threat.position + threat.velocity * (ReactionSeconds + secondsAhead);
        const float gap = Distance(place, expected) - threat.radius - BodyRadius;
        const float closeness = std::max(0.0f, 1 - gap / ComfortGap);
        danger += threat.weight * closeness * closeness;
    }
    if (const auto& lane = _sight.lane)
        danger += LaneWeight * std::max(0.0f, lane->halfWidth + ComfortGap - DistanceToLane(place, *lane));
    return danger;
}

float Footwork::Judge(Vec2 from, Vec2 direction, Vec2 wish) const {
    const float stride = WalkingSpeed * std::end(Moments)[-1];
    const float room = Room(from, direction, stride);
    float score = glm::dot(direction, wish * std::min(room, 1.0f) + Steadiness * _heading) - WallDread / (1 + room);
    // The further ahead, the less it counts: the guns clear some of the way, and it can still turn.
    for (float moment : Moments)
        score -=
            DangerAt(from + direction * std::min(room, WalkingSpeed * moment), moment) / (1 + 12 * moment * moment);
    return score;
}

Vec2 Footwork::Choose() {
    const Vec2 here = PlayerManager::Instance()->Host().Position2D();
    _sight.Look(here);
    const Vec2 from = here + _heading * Room(here, _heading, WalkingSpeed * ReactionSeconds);
    const std::optional<Errands::Errand> errand = _errands.Choose(_sight, from);
    const Vec2 wish = errand ? WayTo(errand->place, from) * errand->urgency : Vec2{};

    Vec2 best{};
    float bestScore = Judge(from, best, wish);
    for (int i = 0; i < DirectionCount; ++i) {
        if (const float score = Judge(from, CompassPoint(i), wish); score > bestScore) {
            best = CompassPoint(i);
            bestScore = score;
        }
    }
    return std::exchange(_heading, best);
}

} // namespace Playtest
