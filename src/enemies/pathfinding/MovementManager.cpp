#include "enemies/pathfinding/MovementManager.h"

namespace Game {

Task<std::optional<std::vector<Vec3>>> MovementManager::CalculatePath(Vec3, Vec3 target) {
    co_return std::vector<Vec3>(1, target);
}

Task<Vec3> MovementManager::GetClosestWalkablePositionAsync(Vec3 position) {
    return _movementHandler->GetClosestWalkablePositionAsync(position);
}

void MovementManager::ResetWalkability() {}

} // namespace Game
