// The companion's walking: to a point, along a path, and away from the enemies.
#include <array>

#include "companion/CompanionEntity.h"
#include "core/time/TimeService.h"
#include "enemies/EnemyManager.h"
#include "enemies/pathfinding/MovementManager.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"

namespace Game {

namespace {

constexpr float DirectionChangeThreshold = 0.1f;
constexpr float FreeAvoidanceAngularSpeedChange = 15; // degrees a second
// Compared with a squared distance, so she has arrived within about 0.32 units.
constexpr float ArrivedSqrDistance = 0.1f;
constexpr float SameTargetDistance = 1;
constexpr float WaypointReachedDistance = 0.5f;
constexpr float ClearWayRadius = 2; // a way narrower than this needs a path
constexpr float AvoidanceProbeRadius = 1;
constexpr int SmallestCrowd = 3;

} // namespace

// The speed is worked out at each call, so a change from her items shows from the next call on.
// _facingDirection takes every input, while _previousDirection takes only those that UpdateFacing
// accepts.
void CompanionEntity::Move(Vec2 input) {
    UpdateFacing(input);
    _facingDirection = input;
    _rigidbody2D->SetVelocity(input * MoveSpeed());
}

// Small sideways changes are dropped so that the sprite does not flicker. The comparison is with
// the last accepted input, so a slow drift still gets through: from 0, an x of 0.06 is ignored but
// 0.12 is taken. An x of 0 is recorded and leaves the sprite facing as it was.
void CompanionEntity::UpdateFacing(Vec2 input) {
    if (std::abs(input.x - _previousDirection.x) < DirectionChangeThreshold)
        return;
    if (input.x != 0)
        _renderer->flipX = input.x < 0;
    _previousDirection = input;
}

// At full speed, straight for the target or along a path where the way is narrow.
void CompanionEntity::MoveTo(Vec2 target) {
    // A creeping target is measured against the last one taken, not the last one passed. In steps
    // of 0.4 units it is taken at the third, when it is 1.2 away.
    if (Distance(target, _lastTarget) > SameTargetDistance)
        _lastTarget = target;

    const Vec2 position = Position2D();
    const float distance = Distance(position, _lastTarget);
    const bool isClear =
        !Physics::CircleCast(position, ClearWayRadius, _lastTarget - position, distance, _obstaclesLayerMask);
    Move(isClear ? InputTowardsTarget(_lastTarget) : DirectionFollowingPath(_lastTarget));
}

Vec2 CompanionEntity::InputTowardsTarget(Vec2 target) const {
    const Vec2 way = target - Position2D();
    // Stopping a little short keeps her from trembling around the point, and keeps a zero vector
    // out of Normalized.
    return SqrLength(way) < ArrivedSqrDistance ? Vec2(0) : Normalized(way);
}

Vec2 CompanionEntity::DirectionFollowingPath(Vec2 target) {
    // One request at a time: while it runs she heads straight for the target.
    if (_calculatingPath)
        return InputTowardsTarget(target);

    const Vec2 walkable = ToVec2(MovementManager::Instance()->GetClosestWalkablePosition(ToVec3(target)));
    // The path's end is held against the walkable point nearest the target, so a target that lies
    // inside an obstacle does not by itself make the path look outdated.
    if (_path.empty() || Distance(ToVec2(_path.back()), walkable) > SameTargetDistance) {
        StartTask(RequestPath(target));
        return InputTowardsTarget(target);
    }

    const auto isReached = [this](Vec3 point) {
        return Distance(ToVec2(point), Position2D()) < WaypointReachedDistance;
    };
    // Drops the leading waypoints that she has reached and stops at the first that she has not, so
    // a later point that happens to be near is not skipped to. Once the path is used up, the next
    // call that needs one asks again.
    _path.erase(_path.begin(), std::ranges::find_if_not(_path, isReached));
    return _path.empty() ? InputTowardsTarget(target) : Normalized(ToVec2(_path.front()) - Position2D());
}

// A request that fails leaves the old path, and can be made again.
Task<> CompanionEntity::RequestPath(Vec2 target) {
    _calculatingPath = true;
    try {
        auto path = co_await MovementManager::Instance()->CalculatePath(Host().Position(), ToVec3(target));
        if (path)
            _path = std::move(*path);
    } catch (...) {
        // Without this reset a failed request would leave the flag set, and DirectionFollowingPath
        // would never ask for a path again.
        _calculatingPath = false;
        throw;
    }
    _calculatingPath = false;
}

int CompanionEntity::CalculateAvoidanceDirection(float searchRadius, Vec2 lastDirection, Vec2& direction,
                                                 Vec2& centerOfMass) const {
    EnemyManager& enemies = *EnemyManager::Instance();
    std::vector<Vec3> threats = enemies.GetEnemiesBossDistanceSorted(Host().Position(), searchRadius);
    // The other enemies are looked up only when the boss query finds nothing.
    if (threats.empty())
        threats = enemies.GetEnemiesDistanceSorted(Host().Position(), searchRadius);
    const int count = static_cast<int>(threats.size());

    centerOfMass = {};
    if (count >= SmallestCrowd) {
        for (const Vec3& threat : threats)
            centerOfMass += ToVec2(threat);
        centerOfMass /= static_cast<float>(count);
        // Away from the middle of the crowd: with enemies at (2, 0), (4, 0) and (3, 3) the centre
        // is (3, 1), and from (3, -3) she heads along (0, -1).
        direction = Normalized(Position2D() - centerOfMass);
    } else if (count > 0) {
        direction = Normalized(Position2D() - ToVec2(threats.front()));
    } else if (SqrLength(lastDirection) > 0.1f) {
        // With nobody near she wanders in a slow curve, 0.3 degrees in a frame of 0.02 seconds.
        // Without a usable last direction she starts in a random one.
        direction = Rotated(lastDirection, FreeAvoidanceAngularSpeedChange * Services::Get<TimeService>().DeltaTime());
    } else {
        direction = Random::Generator().OnUnitCircle();
    }
    direction = TurnedFromObstacles(direction);
    return count;
}

// A quarter turn clockwise from whatever lies a step ahead.
Vec2 CompanionEntity::TurnedFromObstacles(Vec2 direction) const {
    std::array<CastHit, 5> hits;
    const int count = Physics::CircleCast(Position2D(), AvoidanceProbeRadius, direction, Length(direction),
                                          _obstaclesLayerMask, hits);
    if (count == 0)
        return direction;
    Vec2 toObstacles{};
    for (const CastHit& hit : std::span(hits).first(count))
        toObstacles += hit.point - Position2D();
    // The hit points are summed and not averaged, since only the direction counts. Obstacles
    // straight up at (0, 1) turn her to (1, 0).
    return Normalized(Vec2(toObstacles.y, -toObstacles.x));
}

} // namespace Game
