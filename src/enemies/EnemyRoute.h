#pragma once

#include <optional>
#include <vector>

#include "core/Prelude.h"

namespace Game {

NAMED_ENUM(MovementState, Normal, FollowingPath);

// An enemy's way around obstacles: whether it can go straight for its goal, and the waypoints while it cannot. It has
// at most one request for a path under way, and after a request that fails it asks for none again in this life: while
// it should follow a path it then goes straight.
class EnemyRoute {
public:
    // For each life. Requests run as routines of the walker, and end with its life.
    void Begin(Component& walker, float radius);

    MovementState State() const { return _state; }
    void GoStraight();
    // Looks along the line to the goal, and goes straight or asks for a path.
    void Reconsider(Vec3 goal);
    // Where to head while following a path. Nothing, and a new request, when no waypoint is left.
    std::optional<Vec3> NextWaypoint(Vec3 goal);

    void DrawGizmos() const;

private:
    Vec3 Position() const { return _walker->Host().Position(); }
    bool HasLineOfSight(Vec3 point) const;
    void RequestPath(Vec3 goal);
    Routine CalculatePath(Vec3 goal);

    MovementState _state = MovementState::Normal;
    float _radius = 0;
    Ref<Component> _walker;
    std::vector<Vec3> _path; // the next waypoint last
    TaskHandle _request;
    bool _hasFailed = false;
};

} // namespace Game
