/*
 * Switches between the direct handler, which echoes the point, and a Pathfinder that is added on
 * demand, and passes the questions on.
 */
#include "enemies/pathfinding/MovementManager.h"

#include "enemies/pathfinding/Pathfinder.h"

namespace Game {
namespace {

Task<Pathfinding::Waypoints> StraightTo(Vec3 target) {
    co_return std::vector<Vec3>(1, target);
}

} // namespace

void MovementManager::SetEnablePathfinding(bool enable) {
    _enablePathfinding = enable;
    if (!enable)
        return SetMovementHandler(_directMovement);
    if (!_pathfinder)
        _pathfinder = Host().Add<Pathfinder>();
    SetMovementHandler(*_pathfinder);
}

Task<Pathfinding::Waypoints> MovementManager::CalculatePath(Vec3 origin, Vec3 target) {
    // The flag decides here, not the handler. SetEnablePathfinding sees to it that there is a
    // Pathfinder when the flag is set.
    return _enablePathfinding ? _pathfinder->CalculatePath(origin, target) : StraightTo(target);
}

Task<Vec3> MovementManager::GetClosestWalkablePositionAsync(Vec3 position) {
    return _movementHandler->GetClosestWalkablePositionAsync(position);
}

void MovementManager::ResetWalkability() {
    if (_pathfinder)
        _pathfinder->ResetWalkability();
}

} // namespace Game
