#include "enemies/pathfinding/MovementManager.h"

namespace Game {

Task<std::optional<std::vector<Vec3>>> MovementManager::CalculatePath(Vec3 /*origin*/, Vec3 target) {
    co_return std::vector<Vec3>(1, target);
}

} // namespace Game
