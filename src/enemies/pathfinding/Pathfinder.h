#pragma once

#include "enemies/pathfinding/IMovementHandler.h"
#include "enemies/pathfinding/grid/Graph.h"

namespace Game {

// Finds ways around the obstacles. It lays a grid over the world when it starts, keeps extending it around the player
// by a cluster a frame, and searches it on a worker thread, so that a request never holds up a frame.
class Pathfinder final : public Component, public IMovementHandler {
public:
    using Node = Pathfinding::Node;

    float findPathTimeoutSeconds = 0.1f; // of engine time

    // An end inside an obstacle is moved to a free cell near it. Nothing when there is no way or the time is up; throws
    // for an end that is beyond the grid or has no free cell near it.
    Task<Pathfinding::Waypoints> CalculatePath(Vec3 start, Vec3 goal);

    // The centre of a free cell near the position, other than its own. They throw when there is none.
    Vec3 GetClosestWalkablePosition(Vec3 position) override;
    Task<Vec3> GetClosestWalkablePositionAsync(Vec3 position) override;

    // The same as nodes, and null for none. The one that can wait first extends the grid to the position.
    Node* GetClosestWalkableNode(Vec3 position);
    Node* GetClosestWalkableNode(const Node& node) { return Grid().GetClosestWalkableNode(node); }
    Task<Node*> GetClosestWalkableNodeAsync(Vec3 position);

    void ResetWalkability();

    void Start() override;

private:
    // Built on first use, which may come before Start.
    Pathfinding::Graph& Grid();
    Node* NodeAt(Vec3 position);
    Node& PathEndAt(Vec3 position);
    // Searches on a worker thread, and gives up when the time is over.
    Task<Pathfinding::Waypoints> FindPathAsync(Node* from, Node* to);
    Routine GrowAroundPlayer();
    Routine GenerateClustersAroundPosition(Vec3 position);

    std::shared_ptr<Pathfinding::Graph> _graph; // shared with the searches, which may outlast the scene
};

} // namespace Game
