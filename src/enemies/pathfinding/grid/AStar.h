#pragma once

#include <stop_token>

#include "enemies/pathfinding/grid/Node.h"

namespace Game::Pathfinding {

// Cell centres from the start to the goal, both included; nothing when there is no way.
using Waypoints = std::optional<std::vector<Vec3>>;

Waypoints WaypointsOf(const Path& path);

// The shortest way between two nodes, never cutting the corner of an obstacle. Among equally promising nodes it tries
// the one nearer to the goal first, then the one met first. A search writes to the nodes that it reaches, so two that
// share nodes must not run at once.
class AStar {
public:
    using Region = std::function<bool(const Node&)>;

    // A cluster confines the search to itself. A stop request fails it at its next step.
    static Path FindPath(Node& start, Node& end, const Cluster* cluster = nullptr, std::stop_token token = {});
    static Waypoints FindListPath(Node& start, Node& end, const Cluster* cluster = nullptr, std::stop_token token = {});
    // Confined to a region of any shape.
    static Path FindPathWithin(Node& start, Node& end, const Region& isInside, std::stop_token token = {});
};

} // namespace Game::Pathfinding
