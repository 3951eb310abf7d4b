#pragma once

#include <optional>
#include <vector>

#include "core/Layers.h"
#include "core/Singleton.h"
#include "enemies/pathfinding/IMovementHandler.h"

namespace Game {

class Pathfinder;

// Where moving things ask how to get somewhere, and where there is a free spot. With pathfinding off, as it is in play,
// every answer is the point that was asked about, and comes without a wait.
class MovementManager : public Singleton<MovementManager> {
public:
    LayerMask obstaclesLayerMask = Layers::Obstacles;

    LayerMask ObstaclesLayerMask() const { return obstaclesLayerMask; }

    bool EnablePathfinding() const { return _enablePathfinding; }
    // The first time that it is switched on, a Pathfinder joins this object for the rest of the scene.
    void SetEnablePathfinding(bool enable);

    IMovementHandler& MovementHandler() const { return *_movementHandler; }
    // The handler must outlive its use.
    void SetMovementHandler(IMovementHandler& handler) { _movementHandler = &handler; }

    // Nothing when there is no way, or finding one took too long.
    Task<std::optional<std::vector<Vec3>>> CalculatePath(Vec3 origin, Vec3 target);
    Vec3 GetClosestWalkablePosition(Vec3 position) { return _movementHandler->GetClosestWalkablePosition(position); }
    Task<Vec3> GetClosestWalkablePositionAsync(Vec3 position);
    // Call it when the obstacles have changed.
    void ResetWalkability();

private:
    bool _enablePathfinding = false;
    DirectMovement _directMovement;
    IMovementHandler* _movementHandler = &_directMovement;
    Ref<Pathfinder> _pathfinder;
};

} // namespace Game
