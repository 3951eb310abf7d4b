#pragma once

#include <mutex>
#include <string>
#include <unordered_map>

#include "enemies/pathfinding/grid/AStar.h"

namespace Game::Pathfinding {

enum class Direction { Left, Bottom, Right, Up };

// The grid, which grows by square clusters and never shrinks, with the entrances at which those clusters meet.
//
// Entrances only sample a border, so a way between two cells need not pass any. Searches therefore run on the cells
// themselves, and find a way whenever there is one.
//
// FindPathWithCancellation may be called from any thread, and all else from the one thread that owns the graph.
// Searches and changes take turns under one lock. The owner's look-ups need none, because a search writes only costs.
class Graph {
public:
    struct Settings {
        float nodeSize = 1.5f; // world units
        int size = 300;        // cells along a side of the first grid, which is centred on the origin
        int gridSize = 10;     // cells along a side of a cluster
        WalkabilityTest isFree;
        std::function<void(const std::string&)> log = [](const std::string&) {};
        std::function<void(const std::string&)> warn = [](const std::string&) {};
    };

    explicit Graph(Settings settings);

    int GridSize() const { return _settings.gridSize; }
    Cell CellAt(Vec2 position) const;
    // The bottom left of the cluster that the cell belongs to, whether or not it has been made.
    Cell CornerOf(Cell cell) const;

    // Null beyond the grid. Nodes and clusters last as long as the graph.
    Node* NodeAt(Cell cell);
    // Null, with a warning, when there is none.
    const Cluster* ClusterContaining(const Node& node) const;
    // The first walkable cell on a spiral of about seven cells around the node, never the node itself; else null.
    Node* GetClosestWalkableNode(const Node& node);

    // Makes the cluster around the cell, unless it exists. Waits for a search that is running.
    void GenerateCluster(Cell cell);
    // The same, but false in place of a wait.
    bool TryGenerateCluster(Cell cell);
    // Tests every cell again; entrances stay as they are.
    void ResetWalkability();

    Waypoints FindPathWithCancellation(Node& start, Node& target, std::stop_token token = {});

private:
    struct CellHash {
        size_t operator()(Cell cell) const {
            return static_cast<size_t>(cell.x) * 1'000'003 + static_cast<size_t>(cell.y);
        }
    };
    // Its elements keep their addresses as it grows.
    template <class T>
    using CellMap = std::unordered_map<Cell, T, CellHash>;

    void AddCluster(Cell corner);
    void GenerateNodes(const Cluster& cluster);
    void ConnectWithNeighbor(Cluster& cluster, Direction direction);
    void CreateEntrances(Cluster& lower, Cluster& upper, Cell across);
    Node& EntranceAt(Cell cell, Cluster& cluster);
    void ConnectEntrancesWithinCluster(const Cluster& cluster);
    bool IsWalkable(Cell cell);

    const Settings _settings;
    CellMap<Node> _map;
    CellMap<Cluster> _clusterDictionary; // by their bottom left
    CellMap<Node> _nodes;                // the entrances, apart from the cells that they stand on
    std::mutex _lockObject;
};

std::string Describe(Cell cell);

} // namespace Game::Pathfinding
