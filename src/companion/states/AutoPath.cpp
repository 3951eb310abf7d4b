/*
 * Takes the host's children as waypoints once at Start and hands them out as an endless ring.
 */
#include "companion/states/AutoPath.h"

namespace Game {

void AutoPath::Start() {
    for (SceneObject& child : Host().Children())
        _waypoints.emplace_back(child);
}

SceneObject* AutoPath::GetNextWaypoint(Vec2 position) {
    if (_waypoints.empty())
        return nullptr;
    SceneObject& waypoint = *_waypoints[_currentWaypointIndex];
    // With three waypoints, index 2 goes back to 0; the reference above still names the one just
    // reached.
    if (Distance(position, waypoint.Position2D()) < 1)
        _currentWaypointIndex = (_currentWaypointIndex + 1) % _waypoints.size();
    return &waypoint;
}

} // namespace Game
