#pragma once

#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "enemies/pathfinding/grid/AStar.h"

namespace Game::Pathfinding {

enum class Direction { Left, Bottom, Right, Up };

// The grid, which grows by square clusters and never shrinks, with the entrances at which those clusters meet.
//
// A search has two levels. The first runs from entrance to entrance and picks a corridor of clusters; the second finds
// the shortest way over the cells of that corridor alone, so it makes no detour to touch an entrance. Entrances only
// sample a border, and know nothing of obstacles that came or went after they were made. Where they mislead, the whole
// grid is searched: a way is found whenever there is one, and never leads through an obstacle.
//
// FindPathWithCancellation may be called from any thread, and all else from the one thread that owns the graph.
// Searches and changes take turns under one lock. The owner's look-ups need none, because a search adds no cell and
// changes no cell's walkability.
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
    using CellSet = std::unordered_set<Cell, CellHash>;

    void AddCluster(Cell corner);
    void GenerateNodes(const Cluster& cluster);
    void ConnectWithNeighbor(Cluster& cluster, Direction direction);
    void CreateEntrances(Cluster& lower, Cluster& upper, Cell across);
    void CreateEntrance(Cluster& lower, Cluster& upper, Cell cell, Cell across);
    Node& EntranceAt(Cell cell, Cluster& cluster);
    void ConnectEntrancesWithinCluster(const Cluster& cluster);
    bool IsWalkable(Cell cell);

    // The corners of the clusters that a way passes; none when the entrances know of no way.
    CellSet FindCorridor(Node& start, Node& target, std::stop_token token);
    // Over the cells of the cluster, from those that the two nodes stand on. Null when there is no way.
    std::shared_ptr<const Path> RouteWithin(const Cluster& cluster, const Node& from, const Node& to);

    const Settings _settings;
    CellMap<Node> _map;
    CellMap<Cluster> _clusterDictionary; // by their bottom left
    CellMap<Node> _nodes;                // the entrances, apart from the cells that they stand on
    std::mutex _lockObject;
};

std::string Describe(Cell cell);

} // namespace Game::Pathfinding
