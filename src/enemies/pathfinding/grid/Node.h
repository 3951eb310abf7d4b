#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <ranges>
#include <vector>

#include "platform/base/Math.h"

// The pathfinder's grid and its search. Nothing here knows the scene, so all of it may run on any thread, and is tested
// by itself under the thread sanitizer.
namespace Game::Pathfinding {

using Platform::Vec2;
using Platform::Vec3;

using Cell = glm::ivec2;
// Whether the square with that centre and side, in world units, is free of obstacles.
using WalkabilityTest = std::function<bool(Vec2 center, float side)>;

class Node;

// An edge, or what a search found. Lengths are in cells.
struct Path {
    std::vector<Node*> Nodes;
    float Length = 0;

    // What a failed search gives: no nodes, and endless.
    static const Path Empty;
};

inline const Path Path::Empty{{}, std::numeric_limits<float>::infinity()};

// A square of cells. Both corners belong to it.
struct Cluster {
    Cell BottomLeft{}, TopRight{};
    std::vector<Node*> Entrances; // in the order made

    Vec3 Center() const { return Platform::ToVec3(Vec2(BottomLeft + TopRight) / 2.0f); }
    bool Contains(const Node& node) const;
    void AddEntrance(Node& node) { Entrances.push_back(&node); }
};

// One cell of the grid, or an entrance of a cluster. Nodes point at each other, so they never move.
class Node {
public:
    struct Connection {
        Node* to;
        float length;
        std::shared_ptr<const Path> route; // null for a single step, as nearly all are
    };

    const Cell Coordinates;
    const Vec2 WorldPosition;                  // of its centre
    const Pathfinding::Cluster* const Cluster; // of an entrance; null on the grid
    bool Walkable;

    // Left by the latest search that reached it.
    Node* Parent = nullptr;
    float GCost = 0, HCost = 0;

    Node(Cell cell, float nodeSize, const WalkabilityTest& isFree, const Pathfinding::Cluster* cluster = nullptr);
    Node(const Node&) = delete;

    float FCost() const { return GCost + HCost; }

    bool CalculateWalkability(const WalkabilityTest& isFree) const { return isFree(WorldPosition, _nodeSize); }
    void ResetWalkability(const WalkabilityTest& isFree) { Walkable = CalculateWalkability(isFree); }

    // One way, and a single step unless a route is given. An edge to itself, or a second one to a node, is ignored.
    void ConnectWith(Node& other, std::shared_ptr<const Path> route = nullptr);
    void DisconnectFrom(const Node& other);
    bool IsConnectedTo(const Node& other) const;
    std::optional<Path> ConnectionTo(const Node& other) const;
    const std::vector<Connection>& Connections() const { return _connections; }
    auto Neighbours() const { return _connections | std::views::transform(&Connection::to); }

private:
    friend class AStar;

    std::vector<Connection> _connections;
    float _nodeSize;

    // Its standing in the search of that number, which spares each search a sweep over the grid and a set of its own.
    std::uint64_t _search = 0;
    int _placeInLine = 0;
    bool _isClosed = false;
};

// In a straight line, in cells.
inline float CellDistance(const Node& a, const Node& b) {
    return Platform::Length(Vec2(a.Coordinates - b.Coordinates));
}

} // namespace Game::Pathfinding
