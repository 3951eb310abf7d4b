/*
 * Refreshes the body's avoidance direction at intervals, and each frame steers by that direction
 * or towards the current waypoint.
 */
#include "companion/states/LeadState.h"

#include "companion/states/AutoPath.h"

namespace Game {

void CompanionState_Auto::Reason() {
    if (Now() - _lastAvoidanceTime <= _tuning.avoidanceCalculationTimeInterval)
        return;
    _lastAvoidanceTime = Now();
    AvoidEnemies(_tuning.enemySearchRadius);
}

void CompanionState_Auto::Act() {
    CompanionEntity& body = Body();
    // When the path is to be followed, a missing AutoPath or an empty one gives no move order.
    if (!_tuning.followAutoPath)
        body.Move(body.TargetDirection());
    else if (const SceneObject* waypoint = body.AutoPath ? body.AutoPath->GetNextWaypoint(body.Position2D()) : nullptr)
        body.Move(Normalized(waypoint->Position2D() - body.Position2D()));
}

} // namespace Game
