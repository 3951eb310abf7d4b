/*
 * Ties nodes together by directed edges, each found by comparing the address of the node it leads
 * to. A two-way link therefore takes a call on either node.
 */
#include "enemies/pathfinding/grid/Node.h"

namespace Game::Pathfinding {

bool Cluster::Contains(const Node& node) const {
    // Clamping leaves a cell as it was only between the corners: with (0, 0) and (9, 9), (9, 3)
    // stays but (10, 3) becomes (9, 3).
    return glm::clamp(node.Coordinates, BottomLeft, TopRight) == node.Coordinates;
}

Node::Node(Cell cell, float nodeSize, const WalkabilityTest& isFree, const Pathfinding::Cluster* cluster)
    : Coordinates(cell), WorldPosition((Vec2(cell) + 0.5f) * nodeSize), Cluster(cluster), _nodeSize(nodeSize) {
    ResetWalkability(isFree);
    _connections.reserve(8);
}

void Node::ConnectWith(Node& other, std::shared_ptr<const Path> route) {
    if (&other == this || IsConnectedTo(other))
        return;
    // Read before the route is moved from. Without a route, a diagonal step counts about 1.41.
    const float length = route ? route->Length : CellDistance(*this, other);
    _connections.push_back({&other, length, std::move(route)});
}

void Node::DisconnectFrom(const Node& other) {
    std::erase_if(_connections, [&](const Connection& edge) { return edge.to == &other; });
}

bool Node::IsConnectedTo(const Node& other) const {
    return std::ranges::find(_connections, &other, &Connection::to) != _connections.end();
}

std::optional<Path> Node::ConnectionTo(const Node& other) const {
    const auto found = std::ranges::find(_connections, &other, &Connection::to);
    if (found == _connections.end())
        return std::nullopt;
    return found->route ? *found->route : Path{{found->to}, found->length};
}

} // namespace Game::Pathfinding
