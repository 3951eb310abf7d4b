/*
 * Runs A* over nodes joined by connections, be they cells or entrances. The other forms of search
 * lead to FindPathWithin, which takes nodes off a queue by cost, updates those they connect to
 * through reach, and has Retrace follow the parents back from the goal. The state of a search
 * lives in the nodes, stamped with its number, so nothing has to be cleared before the next.
 */
#include "enemies/pathfinding/grid/AStar.h"

#include <atomic>
#include <queue>
#include <stdexcept>
#include <unordered_set>

#include <fmt/core.h>

namespace Game::Pathfinding {
namespace {

// A node is queued again whenever its cost falls, and its older entries are passed over when they come up.
struct OpenEntry {
    float fCost, hCost;
    int placeInLine;
    Node* node;

    // Through std::greater this puts the smallest entry on top of the queue: with fCost 10 for
    // both, hCost 3 comes before hCost 5.
    bool operator>(const OpenEntry& other) const {
        return std::tie(fCost, hCost, placeInLine) > std::tie(other.fCost, other.hCost, other.placeInLine);
    }
};

// A step from (0, 0) to (1, 1) is refused when (0, 1) or (1, 0) is a blocked neighbour; a straight
// step never cuts.
bool CutsCorner(const Node& from, const Node& to) {
    const Cell a = from.Coordinates, b = to.Coordinates;
    return a.x != b.x && a.y != b.y && std::ranges::any_of(from.Neighbours(), [&](const Node* side) {
               return !side->Walkable && (side->Coordinates == Cell(a.x, b.y) || side->Coordinates == Cell(b.x, a.y));
           });
}

std::string PlaceOf(const Node& node) {
    return fmt::format("({:.2f}, {:.2f})", node.WorldPosition.x, node.WorldPosition.y);
}

Path Retrace(Node& end) {
    Path path{{}, end.GCost};
    // Parents that form a loop would make this walk endless, so it throws instead.
    std::unordered_set<const Node*> seen;
    for (Node* node = &end; node; node = node->Parent) {
        if (node->Parent == node)
            throw std::logic_error("Path result is cyclical: currentNode == currentNode.Parent, " + PlaceOf(*node));
        if (seen.contains(node->Parent))
            throw std::logic_error(fmt::format("Path result is cyclical: nodes.Contains(currentNode.Parent), {} to {}",
                                               PlaceOf(*node), PlaceOf(*node->Parent)));
        seen.insert(node);
        path.Nodes.push_back(node);
    }
    std::ranges::reverse(path.Nodes);
    return path;
}

} // namespace

Path AStar::FindPath(Node& start, Node& end, const Cluster* cluster, std::stop_token token) {
    const auto isInside = [cluster](const Node& node) { return !cluster || cluster->Contains(node); };
    return FindPathWithin(start, end, isInside, std::move(token));
}

Path AStar::FindPathWithin(Node& start, Node& end, const Region& isInside, std::stop_token token) {
    static std::atomic<std::uint64_t> searches = 0;
    const std::uint64_t search = ++searches;

    std::priority_queue<OpenEntry, std::vector<OpenEntry>, std::greater<>> open;
    int nodesMet = 0;
    const auto reach = [&](Node& node, Node* parent, float cost) {
        if (node._search != search) {
            node._search = search;
            node._placeInLine = nodesMet++;
            node._isClosed = false;
            node.HCost = CellDistance(node, end);
        } else if (node._isClosed || cost >= node.GCost) {
            return;
        }
        node.Parent = parent;
        node.GCost = cost;
        // The entry copies the costs, since the queue's order would break if they changed while it
        // waits.
        open.push({node.FCost(), node.HCost, node._placeInLine, &node});
    };

    reach(start, nullptr, 0);
    while (!open.empty()) {
        Node& current = *open.top().node;
        open.pop();
        // Asked when the end comes off the queue, not when it is first met, as a cheaper way to it
        // may turn up in between. If the start is the end, the path is that one node, with length
        // 0.
        if (&current == &end)
            return Retrace(end);
        if (token.stop_requested())
            break;
        // A node queued at cost 5 and again at 4 is closed by the entry for 4; the one for 5 stops
        // here.
        if (current._isClosed)
            continue;
        current._isClosed = true;
        // Only nodes that are stepped onto are tested, so the caller must see to the start.
        for (const Node::Connection& edge : current.Connections())
            if (edge.to->Walkable && isInside(*edge.to) && !CutsCorner(current, *edge.to))
                reach(*edge.to, &current, current.GCost + edge.length);
    }
    return Path::Empty;
}

Waypoints AStar::FindListPath(Node& start, Node& end, const Cluster* cluster, std::stop_token token) {
    return WaypointsOf(FindPath(start, end, cluster, std::move(token)));
}

Waypoints WaypointsOf(const Path& path) {
    if (path.Nodes.empty())
        return std::nullopt;
    std::vector<Vec3> points;
    points.reserve(path.Nodes.size());
    for (const Node* node : path.Nodes)
        points.push_back(Platform::ToVec3(node->WorldPosition));
    return points;
}

} // namespace Game::Pathfinding
