#pragma once

#include <optional>
#include <vector>

#include "core/Layers.h"
#include "core/Singleton.h"

namespace Game {

// Answers the path requests of enemies and the companion.
class MovementManager : public Singleton<MovementManager> {
public:
    LayerMask obstaclesLayerMask = Layers::Obstacles;

    LayerMask ObstaclesLayerMask() const { return obstaclesLayerMask; }
    // Nothing when there is no way.
    Task<std::optional<std::vector<Vec3>>> CalculatePath(Vec3 origin, Vec3 target);
    void ResetWalkability();
};

} // namespace Game
