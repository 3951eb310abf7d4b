/*
 * Keeps a grid of cells in square clusters and finds paths over it in two stages. Adding a cluster
 * makes its cells, opens entrances on the borders with the clusters already there, and joins the
 * entrances of each cluster by routes inside it. A search plans over the entrances first, then
 * goes cell by cell through the clusters of that plan, and falls back on the whole grid. Cells
 * live in _map and entrances in _nodes, as separate nodes over the same coordinates. One lock
 * covers growth, resets and searches, because searches write to the nodes.
 */
#include "enemies/pathfinding/grid/Graph.h"

#include <fmt/core.h>

namespace Game::Pathfinding {
namespace {

constexpr Cell NeighborDirections[] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};
constexpr Cell Steps[] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}}; // by Direction
constexpr int SpiralLegs = 28;
constexpr int WideOpening = 6;          // from this many cells on, an opening has an entrance at each end
constexpr int FarthestCell = 1'000'000; // keeps the sums of coordinates from overflowing

void Join(Node& a, Node& b, const std::shared_ptr<const Path>& route = nullptr) {
    a.ConnectWith(b, route);
    b.ConnectWith(a, route);
}

} // namespace

std::string Describe(Cell cell) {
    return fmt::format("({}, {})", cell.x, cell.y);
}

Graph::Graph(Settings settings) : _settings(std::move(settings)) {
    _map.reserve(static_cast<size_t>(_settings.size) * _settings.size);
    const int clusters = _settings.size / (2 * GridSize());
    for (int i = -clusters; i < clusters; ++i)
        for (int j = -clusters; j < clusters; ++j)
            AddCluster(Cell(i, j) * GridSize());
}

Cell Graph::CellAt(Vec2 position) const {
    // Floor rather than truncation puts a position just below 0 in cell -1, not in cell 0.
    const Vec2 cell = glm::floor(position / _settings.nodeSize);
    return glm::clamp(Cell(Platform::ToInt(cell.x), Platform::ToInt(cell.y)), -FarthestCell, FarthestCell);
}

Cell Graph::CornerOf(Cell cell) const {
    // The second remainder is for negative cells, where % gives a negative result: with a grid
    // size of 10, -3 yields 7 and so the corner -10.
    return cell - (cell % GridSize() + GridSize()) % GridSize();
}

Node* Graph::NodeAt(Cell cell) {
    const auto found = _map.find(cell);
    return found != _map.end() ? &found->second : nullptr;
}

bool Graph::IsWalkable(Cell cell) {
    const Node* node = NodeAt(cell);
    return node && node->Walkable;
}

const Cluster* Graph::ClusterContaining(const Node& node) const {
    if (const auto found = _clusterDictionary.find(CornerOf(node.Coordinates)); found != _clusterDictionary.end())
        return &found->second;
    _settings.warn("Cluster not found for node at " + Describe(node.Coordinates));
    return nullptr;
}

Node* Graph::GetClosestWalkableNode(const Node& node) {
    Cell cell = node.Coordinates, heading{1, 0};
    // Spirals outwards ring by ring, clockwise, without testing the node's own cell. The legs are
    // 1, 1, 2, 2 and so on up to 14, 14 cells long, which makes 210 cells, at most 7 away on
    // either axis.
    for (int leg = 0; leg < SpiralLegs; ++leg) {
        for (int step = 0; step <= leg / 2; ++step)
            if (cell += heading; IsWalkable(cell))
                return NodeAt(cell);
        heading = {heading.y, -heading.x};
    }
    return nullptr;
}

void Graph::GenerateCluster(Cell cell) {
    const std::scoped_lock lock(_lockObject);
    AddCluster(CornerOf(cell));
}

bool Graph::TryGenerateCluster(Cell cell) {
    const std::unique_lock lock(_lockObject, std::try_to_lock);
    if (lock)
        AddCluster(CornerOf(cell));
    return lock.owns_lock();
}

void Graph::ResetWalkability() {
    const std::scoped_lock lock(_lockObject);
    for (auto& [cell, node] : _map)
        node.ResetWalkability(_settings.isFree);
}

Waypoints Graph::FindPathWithCancellation(Node& start, Node& target, std::stop_token token) {
    const std::scoped_lock lock(_lockObject);
    if (token.stop_requested() || !start.Walkable || !target.Walkable)
        return std::nullopt;

    // The corridor keeps the search small. Its way is the shortest inside the corridor, which need
    // not be the shortest on the whole grid.
    if (const CellSet corridor = FindCorridor(start, target, token); !corridor.empty()) {
        const auto isInCorridor = [&](const Node& node) { return corridor.contains(CornerOf(node.Coordinates)); };
        if (Waypoints way = WaypointsOf(AStar::FindPathWithin(start, target, isInCorridor, token)))
            return way;
    }
    return AStar::FindListPath(start, target, nullptr, std::move(token));
}

// The two ends join the entrances as nodes of their own, and for this search only, so it leaves no trace for the next.
Graph::CellSet Graph::FindCorridor(Node& start, Node& target, std::stop_token token) {
    const Cluster &first = *ClusterContaining(start), &last = *ClusterContaining(target);
    const WalkabilityTest known = [](Vec2, float) { return true; }; // the real test may not leave the owner's thread
    Node from(start.Coordinates, _settings.nodeSize, known), to(target.Coordinates, _settings.nodeSize, known);
    const auto link = [this](const Cluster& cluster, Node& a, Node& b) {
        if (auto route = RouteWithin(cluster, a, b))
            a.ConnectWith(b, std::move(route));
    };
    // The entrances are linked even when both ends share a cluster, as the way may have to leave
    // it and return.
    if (&first == &last)
        link(first, from, to);
    for (Node* entrance : first.Entrances)
        link(first, from, *entrance);
    for (Node* entrance : last.Entrances)
        link(last, *entrance, to);

    const Path plan = AStar::FindPath(from, to, nullptr, std::move(token));
    // The node called to is a local, so an entrance still joined to it would keep a link to a dead
    // node. The links of from lead outwards only and go with it.
    for (Node* entrance : last.Entrances)
        entrance->DisconnectFrom(to);

    // Routes stay inside their cluster, so the clusters of the plan's nodes are all that it
    // crosses. Without a plan the set stays empty.
    CellSet corridor;
    for (const Node* node : plan.Nodes)
        corridor.insert(CornerOf(node->Coordinates));
    return corridor;
}

std::shared_ptr<const Path> Graph::RouteWithin(const Cluster& cluster, const Node& from, const Node& to) {
    // The ends may be entrances or FindCorridor's own nodes, so their cells are looked up by
    // coordinates. Two ends on the same cell give a route of length 0, which counts as one.
    Path path = AStar::FindPath(*NodeAt(from.Coordinates), *NodeAt(to.Coordinates), &cluster);
    return std::isfinite(path.Length) ? std::make_shared<const Path>(std::move(path)) : nullptr;
}

void Graph::AddCluster(Cell corner) {
    const auto [place, isNew] = _clusterDictionary.try_emplace(corner, Cluster{corner, corner + GridSize() - 1});
    if (!isNew)
        return;
    Cluster& cluster = place->second;
    GenerateNodes(cluster);
    for (const Direction direction : {Direction::Left, Direction::Bottom, Direction::Right, Direction::Up})
        ConnectWithNeighbor(cluster, direction);
    ConnectEntrancesWithinCluster(cluster);
}

void Graph::GenerateNodes(const Cluster& cluster) {
    for (int x = cluster.BottomLeft.x; x <= cluster.TopRight.x; ++x) {
        for (int y = cluster.BottomLeft.y; y <= cluster.TopRight.y; ++y) {
            const Cell cell(x, y);
            Node& node = _map.try_emplace(cell, cell, _settings.nodeSize, _settings.isFree).first->second;
            // Joins the neighbours made so far; a later one joins back in its turn. Blocked cells
            // are joined too, since CutsCorner looks for them among the neighbours.
            for (const Cell offset : NeighborDirections)
                if (Node* neighbor = NodeAt(cell + offset))
                    Join(node, *neighbor);
        }
    }
}

void Graph::ConnectWithNeighbor(Cluster& cluster, Direction direction) {
    const Cell step = Steps[static_cast<int>(direction)];
    const auto neighbor = _clusterDictionary.find(cluster.BottomLeft + step * GridSize());
    if (neighbor == _clusterDictionary.end())
        return;
    // A neighbour to the left or below is the lower of the two, so the step is turned round: (-1,
    // 0) for Left becomes (1, 0).
    if (direction == Direction::Left || direction == Direction::Bottom)
        CreateEntrances(neighbor->second, cluster, -step);
    else
        CreateEntrances(cluster, neighbor->second, step);
    ConnectEntrancesWithinCluster(neighbor->second); // it has gained some
}

// `across` leads from the lower cluster into the upper one. The last pair of cells along their border is left out.
void Graph::CreateEntrances(Cluster& lower, Cluster& upper, Cell across) {
    // Swapping the axes of across gives the direction along the border: (1, 0) becomes (0, 1).
    const auto cellAt = [&](int place) { return upper.BottomLeft + Cell(across.y, across.x) * place; };

    int opening = 0;
    for (int place = 0; place < GridSize(); ++place) {
        // The last place always ends a run, so none is left open after the loop.
        if (place < GridSize() - 1 && IsWalkable(cellAt(place)) && IsWalkable(cellAt(place) - across)) {
            ++opening;
            continue;
        }
        // Cells 0 to 6 make an opening of 7, with entrances at 0 and 6. Cells 2 to 4 get one
        // entrance, at 3, and so do cells 2 to 5.
        if (opening >= WideOpening) {
            CreateEntrance(lower, upper, cellAt(place - opening), across);
            CreateEntrance(lower, upper, cellAt(place - 1), across);
        } else if (opening > 0) {
            CreateEntrance(lower, upper, cellAt(place - 1 - opening / 2), across);
        }
        opening = 0;
    }
}

// At a cell of the upper cluster, and at the one opposite.
void Graph::CreateEntrance(Cluster& lower, Cluster& upper, Cell cell, Cell across) {
    Node& below = EntranceAt(cell - across, lower);
    Join(below, EntranceAt(cell, upper));
}

Node& Graph::EntranceAt(Cell cell, Cluster& cluster) {
    // A cell in a cluster's corner can serve two borders; it gets one node and is listed once.
    const auto [place, isNew] = _nodes.try_emplace(cell, cell, _settings.nodeSize, _settings.isFree, &cluster);
    if (isNew)
        cluster.AddEntrance(place->second);
    return place->second;
}

void Graph::ConnectEntrancesWithinCluster(const Cluster& cluster) {
    const std::vector<Node*>& entrances = cluster.Entrances;
    for (size_t i = 0; i < entrances.size(); ++i) {
        for (size_t j = i + 1; j < entrances.size(); ++j) {
            Node &a = *entrances[i], &b = *entrances[j];
            // Pairs joined earlier are skipped, so a repeated call searches only the rest. A pair
            // with no route inside the cluster stays unjoined.
            if (const auto route = a.IsConnectedTo(b) ? nullptr : RouteWithin(cluster, a, b)) {
                _settings.log(fmt::format("Connecting {} with {}", Describe(a.Coordinates), Describe(b.Coordinates)));
                Join(a, b, route);
            }
        }
    }
}

} // namespace Game::Pathfinding
