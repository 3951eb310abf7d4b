/*
 * Answers requests for paths and free spots from one graph, built on first use. The graph grows on
 * the owner's thread, around the player or around a position that a request waits for, while paths
 * are searched on a worker that shares ownership of it. Growth and searches take turns through the
 * graph's lock.
 */
#include "enemies/pathfinding/Pathfinder.h"

#include "combat/characters/PlayerManager.h"
#include "core/Layers.h"
#include "core/OrrowinLogger.h"
#include "platform/async/WorkerPool.h"
#include "platform/physics/Physics.h"

namespace Game {
namespace {

using Pathfinding::Cell;

constexpr int ClustersAround = 10; // to each side of a position

// Stops a search whose request has gone away.
struct SearchTicket {
    std::stop_source stop;
    // Runs however the coroutine ends: with an answer, at the timeout or when its frame is
    // destroyed.
    ~SearchTicket() { stop.request_stop(); }
};

Pathfinder::Node& Require(Pathfinder::Node* node, Vec3 position) {
    if (!node)
        throw std::runtime_error(fmt::format("There is no walkable cell near ({}, {})", position.x, position.y));
    return *node;
}

} // namespace

void Pathfinder::Start() {
    Grid();
    StartRoutine(GrowAroundPlayer());
}

Pathfinding::Graph& Pathfinder::Grid() {
    if (!_graph)
        _graph = std::make_shared<Pathfinding::Graph>(Pathfinding::Graph::Settings{
            .isFree = [](Vec2 center,
                         float side) { return !Physics::OverlapBox(center, Vec2(side), 0, Layers::Obstacles); },
            .log = [](const std::string& line) { OrrowinLogger::Log(line); },
            .warn = [](const std::string& line) { OrrowinLogger::LogWarning(line); },
        });
    return *_graph;
}

void Pathfinder::ResetWalkability() {
    if (_graph)
        _graph->ResetWalkability();
}

Pathfinder::Node* Pathfinder::NodeAt(Vec3 position) {
    return Grid().NodeAt(Grid().CellAt(ToVec2(position)));
}

Pathfinder::Node& Pathfinder::PathEndAt(Vec3 position) {
    Node* node = NodeAt(position);
    if (!node)
        throw std::out_of_range(fmt::format("({}, {}) is beyond the pathfinder's grid", position.x, position.y));
    // The position's own cell will do here if it is free, whereas GetClosestWalkableNode looks
    // only at the cells around it.
    return node->Walkable ? *node : Require(GetClosestWalkableNode(*node), position);
}

Task<Pathfinding::Waypoints> Pathfinder::CalculatePath(Vec3 start, Vec3 goal) {
    Node *from = &PathEndAt(start), *to = &PathEndAt(goal);
    co_return co_await FindPathAsync(from, to);
}

Task<Pathfinding::Waypoints> Pathfinder::FindPathAsync(Node* from, Node* to) {
    SearchTicket ticket;
    // PathEndAt has built the graph by now. A search holds the graph's lock while it runs, so a
    // second request queues behind the first, and that wait counts towards its timeout.
    const auto search = RunOnWorker([graph = _graph, from, to, token = ticket.stop.get_token()] {
        return graph->FindPathWithCancellation(*from, *to, token);
    });
    // IsDone is asked first, so an answer that is ready is taken even after the deadline.
    for (const double deadline = Clock::Now() + findPathTimeoutSeconds; !search.IsDone();) {
        if (Clock::Now() >= deadline)
            co_return std::nullopt;
        co_await NextFrame();
    }
    co_return search.Get();
}

Pathfinder::Node* Pathfinder::GetClosestWalkableNode(Vec3 position) {
    const Node* node = NodeAt(position);
    return node ? GetClosestWalkableNode(*node) : nullptr;
}

Task<Pathfinder::Node*> Pathfinder::GetClosestWalkableNodeAsync(Vec3 position) {
    // Only a position without a node waits, and then until the whole area around it has been laid.
    if (!NodeAt(position))
        co_await GenerateClustersAroundPosition(position);
    co_return GetClosestWalkableNode(position);
}

Vec3 Pathfinder::GetClosestWalkablePosition(Vec3 position) {
    return ToVec3(Require(GetClosestWalkableNode(position), position).WorldPosition);
}

Task<Vec3> Pathfinder::GetClosestWalkablePositionAsync(Vec3 position) {
    Node* node = co_await GetClosestWalkableNodeAsync(position);
    co_return ToVec3(Require(node, position).WorldPosition);
}

Routine Pathfinder::GrowAroundPlayer() {
    for (const Ref<PlayerManager> player = PlayerManager::Instance(); player;)
        co_await GenerateClustersAroundPosition(player->Host().Position());
}

Routine Pathfinder::GenerateClustersAroundPosition(Vec3 position) {
    Pathfinding::Graph& grid = Grid();
    const Cell center = grid.CellAt(ToVec2(position));
    // The position's own cluster is laid at once, even if that means waiting for a search to
    // release the lock.
    if (!grid.NodeAt(center))
        grid.GenerateCluster(center);
    if (!grid.NodeAt(center))
        OrrowinLogger::LogError("Node not found in map after creating it, probably an error on creation logic.");

    // Offsets run from -10 to 9 on each axis, 400 clusters in all. A fresh area therefore takes at
    // least 399 frames, and GrowAroundPlayer reads the player's position again only after them.
    for (int x = -ClustersAround; x < ClustersAround; ++x) {
        for (int y = -ClustersAround; y < ClustersAround; ++y) {
            // A frame in which a search holds the grid is skipped, not waited out.
            for (const Cell cell = center + Cell(x, y) * grid.GridSize(); !grid.NodeAt(cell);) {
                grid.TryGenerateCluster(cell);
                co_await NextFrame();
            }
        }
    }
    // Yields once even when every cluster exists; without it GrowAroundPlayer would loop forever
    // within one frame.
    co_await NextFrame();
}

} // namespace Game
