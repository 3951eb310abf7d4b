/*
 * Decides whether a walker goes straight or along a path. Reconsider looks for obstacles and asks
 * for a path when the goal is hidden; NextWaypoint then gives out its points and asks for a new
 * one when they are used up. The path is stored with the goal first, so the next waypoint is at
 * the back, where it is cheap to remove.
 */
#include "enemies/EnemyRoute.h"

#include <ranges>

#include "enemies/pathfinding/MovementManager.h"
#include "platform/physics/Physics.h"
#include "platform/render/Gizmos.h"

namespace Game {
namespace {

constexpr float WaypointReach = 1;

} // namespace

void EnemyRoute::Begin(Component& walker, float radius) {
    _walker = walker;
    _radius = radius;
    _hasFailed = false;
    GoStraight();
}

void EnemyRoute::GoStraight() {
    _state = MovementState::Normal;
    _path.clear();
}

void EnemyRoute::Reconsider(Vec3 goal) {
    if (HasLineOfSight(goal)) {
        GoStraight();
    } else if (_state != MovementState::FollowingPath || _path.empty()) {
        RequestPath(goal);
        _state = MovementState::FollowingPath;
    }
}

std::optional<Vec3> EnemyRoute::NextWaypoint(Vec3 goal) {
    const auto canSkip = [this] {
        // A waypoint is done within 1 unit of it, or as soon as the one after it is in sight,
        // which cuts corners.
        return Distance(_path.back(), Position()) <= WaypointReach ||
               (_path.size() >= 2 && HasLineOfSight(_path[_path.size() - 2]));
    };
    while (!_path.empty() && canSkip())
        _path.pop_back();
    if (!_path.empty())
        return _path.back();
    RequestPath(goal);
    return std::nullopt;
}

bool EnemyRoute::HasLineOfSight(Vec3 point) const {
    const Vec2 from = ToVec2(Position()), way = ToVec2(point) - from;
    // Casts a circle of the walker's own radius, so a gap too narrow for its body does not count
    // as a free way.
    return !Physics::CircleCast(from, _radius, Normalized(way), Length(way),
                                MovementManager::Instance()->ObstaclesLayerMask());
}

void EnemyRoute::RequestPath(Vec3 goal) {
    // One calculation runs at a time, and after a failure none is started until Begin clears the
    // flag.
    if (!_request.IsRunning() && !_hasFailed)
        _request = _walker->StartRoutine(CalculatePath(goal));
}

Routine EnemyRoute::CalculatePath(Vec3 goal) {
    std::optional<std::vector<Vec3>> path;
    try {
        path = co_await MovementManager::Instance()->CalculatePath(Position(), goal);
    } catch (...) {
        _hasFailed = true;
        throw;
    }
    if (path) // none after a time-out, which is no failure
        _path.assign(path->rbegin(), path->rend());
}

void EnemyRoute::DrawGizmos() const {
    Vec2 from = ToVec2(Position());
    if (_path.empty())
        Gizmos::Circle(from, _radius, Colors::Green);
    Color color = Colors::Green;
    for (const Vec3& waypoint : _path | std::views::reverse) {
        Gizmos::Line(from, ToVec2(waypoint), std::exchange(color, Colors::Blue));
        from = ToVec2(waypoint);
    }
}

} // namespace Game
