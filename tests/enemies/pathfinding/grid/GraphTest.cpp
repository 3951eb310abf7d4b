/*
 * Checks the grid search against independent yardsticks: a breadth-first search for whether a way
 * exists, a step by step check of the way itself, and a plain A* for its length and effort.
 * GridWith builds a graph over a set of blocked cells, and the tests change that set or add
 * clusters to see that the graph keeps up. The graph holds its cells in clusters of 10 by 10,
 * linked by entrances on their borders, and much of the geometry below is laid out around those
 * borders.
 */
#include "enemies/pathfinding/grid/Graph.h"

#include <atomic>
#include <deque>
#include <random>
#include <set>
#include <thread>
#include <utility>

#include <gtest/gtest.h>

#include "support/Patience.h"

namespace Game::Pathfinding {
namespace {

using Cells = std::set<std::pair<int, int>>;

// A grid of unit cells from -size / 2 on. The blocked cells must outlast it.
Graph GridWith(const Cells& blocked, int size = 20) {
    // The set is captured by reference, so a test can edit it and let ResetWalkability read it
    // again. Flooring maps the centre (-0.5, 0.5) to the cell (-1, 0).
    return Graph({.nodeSize = 1, .size = size, .isFree = [&blocked](Vec2 center, float) {
                      const Cell cell(glm::floor(center));
                      return !blocked.contains({cell.x, cell.y});
                  }});
}

Waypoints Search(Graph& graph, Cell from, Cell to, std::stop_token token = {}) {
    // Both cells have to lie in the grid as it stands, because the nodes are dereferenced without
    // a check.
    return graph.FindPathWithCancellation(*graph.NodeAt(from), *graph.NodeAt(to), token);
}

// A diagonal step needs both of its sides free, so straight steps alone reach the same cells.
Cells BreadthFirstReach(const Cells& blocked, Cell start, int half) {
    Cells reached;
    for (std::deque<Cell> queue{start}; !queue.empty(); queue.pop_front()) {
        const Cell cell = queue.front();
        // With half = 20 the cells run from -20 to 19. A cell may be queued several times, but the
        // insert succeeds once, so it is expanded once. A blocked start yields an empty set.
        if (glm::clamp(cell, -half, half - 1) == cell && !blocked.contains({cell.x, cell.y}) &&
            reached.insert({cell.x, cell.y}).second)
            for (const Cell step : {Cell(1, 0), Cell(-1, 0), Cell(0, 1), Cell(0, -1)})
                queue.push_back(cell + step);
    }
    return reached;
}

testing::AssertionResult IsWalk(const std::vector<Vec3>& path, Cell from, Cell to, const Cells& blocked) {
    Cell last = from;
    for (const Vec3 point : path) {
        const Cell cell(glm::floor(point));
        // The last two tests are the corners beside a diagonal step: from (5, 5) to (6, 6) both
        // (5, 6) and (6, 5) must be free. On a straight step they fall on the old or the new cell
        // and demand nothing more.
        if (glm::clamp(cell, last - 1, last + 1) != cell || blocked.contains({cell.x, cell.y}) ||
            blocked.contains({last.x, cell.y}) || blocked.contains({cell.x, last.y}))
            return testing::AssertionFailure() << "no step leads from " << Describe(last) << " to " << Describe(cell);
        last = cell;
    }
    if (last != to || Cell(glm::floor(path.front())) != from)
        return testing::AssertionFailure() << "it does not run from " << Describe(from) << " to " << Describe(to);
    return testing::AssertionSuccess();
}

TEST(Graph, FindsAWayExactlyWhenBreadthFirstSearchDoes) {
    constexpr int half = 20;
    // The fixed seed gives the same fields on each run. The engine's numbers are laid down by the
    // standard while those of the distributions are not, so plain remainders keep the fields alike
    // across libraries.
    std::mt19937 random(7);
    const auto anyCell = [&] { return Cell{int(random() % (2 * half)), int(random() % (2 * half))} - half; };
    int found = 0, missed = 0;
    for (int field = 0; field < 24; ++field) {
        Cells blocked;
        // The fields grow denser from 200 draws to 1005 over 1600 cells, with repeats, so that
        // early ones are mostly open and late ones mostly cut up.
        for (int i = 0; i < 200 + 35 * field; ++i) {
            const Cell cell = anyCell();
            blocked.insert({cell.x, cell.y});
        }
        // The outer clusters are added later and in no order, beside cells that have already been searched.
        Graph graph = GridWith(blocked);
        Search(graph, {-10, -10}, {9, 9});
        // Clusters are drawn at random and often twice, so generating one that exists must do no
        // harm. With 16 to hit, 300 draws make it all but certain that the whole field is covered.
        for (int i = 0; i < 300; ++i)
            graph.GenerateCluster(anyCell());

        // Each search starts where the last one ended.
        for (Cell from = anyCell(); found + missed < 30 * (field + 1);) {
            const Cell to = anyCell();
            SCOPED_TRACE(testing::Message() << "field " << field << ": " << Describe(from) << " to " << Describe(to));
            const Waypoints path = Search(graph, from, to);
            // Agreement is asked both ways: no way may be missed and none invented. It also covers
            // blocked starts and goals, for which the reach holds no way.
            ASSERT_EQ(path.has_value(), BreadthFirstReach(blocked, from, half).contains({to.x, to.y}));
            if (path) {
                ASSERT_TRUE(IsWalk(*path, from, to, blocked));
            }
            ++(path ? found : missed);
            from = to;
        }
    }
    // Guards the test itself, since fields that were nearly all open or all closed would prove
    // little.
    EXPECT_GT(found, 100);
    EXPECT_GT(missed, 100);
}

TEST(Graph, TheEntrancesLeadASearchPastADeadEndThatAPlainOneFloods) {
    constexpr int half = 60;
    Cells blocked; // a bay that opens towards the start
    // The back of the bay is at x = 44 and its arms are at y = 44 and y = -44, so the straight
    // line from the start runs into it.
    for (int i = -44; i <= 44; ++i)
        blocked.insert({{44, i}, {i, 44}, {i, -44}});
    Graph graph = GridWith(blocked, 2 * half);
    const Cell from(-55, 3), to(55, 3);
    const auto countAndForgetVisits = [&] {
        int visited = 0;
        for (int x = -half; x < half; ++x)
            for (int y = -half; y < half; ++y)
                visited += std::exchange(graph.NodeAt({x, y})->Parent, nullptr) != nullptr;
        // A node with a parent counts as visited, and the exchange clears the mark so that the
        // next count starts from zero.
        return visited;
    };

    // Building the graph may leave marks of its own, so they are cleared before the first search
    // is measured.
    countAndForgetVisits();
    const Path shortest = AStar::FindPath(*graph.NodeAt(from), *graph.NodeAt(to));
    const int flooded = countAndForgetVisits();
    const Waypoints way = Search(graph, from, to);

    ASSERT_TRUE(way);
    EXPECT_TRUE(IsWalk(*way, from, to, blocked));
    EXPECT_LT(countAndForgetVisits(), flooded / 4);
    // Going by entrances may cost some length, and up to a tenth more nodes than the shortest way
    // is accepted.
    EXPECT_LE(way->size(), shortest.Nodes.size() * 11 / 10);
    EXPECT_EQ(Search(graph, {-51, 4}, {-50, 4})->size(), 2u) << "a step over a border is no walk to an entrance";
}

TEST(Graph, AWayIsFoundWhereTheEntrancesMislead) {
    Cells blocked; // a wall with one gap
    for (int y = -20; y < 20; ++y)
        blocked.insert({0, y});
    blocked.erase({0, 4});
    Graph graph = GridWith(blocked, 40);
    const Cell from(-5, 4), to(5, 4);
    // The gap lies on the straight line, so the way has the 11 cells from x = -5 to x = 5.
    ASSERT_EQ(Search(graph, from, to).value().size(), 11u);

    // The gap moves to a cluster that had none, and to the one place on its border that never has an entrance.
    blocked.insert({0, 4});
    blocked.erase({0, -11});
    // The nodes remember whether they are walkable, so the edit of the set has no effect until
    // this call.
    graph.ResetWalkability();
    EXPECT_TRUE(IsWalk(Search(graph, from, to).value(), from, to, blocked));
    // A graph built with the moved gap must manage as well as one that was updated.
    Graph fresh = GridWith(blocked, 40);
    EXPECT_TRUE(IsWalk(Search(fresh, from, to).value(), from, to, blocked));
}

TEST(Graph, EntranceCellsServeAsStartsAndGoals) {
    const Cells none;
    Graph graph = GridWith(none);
    const auto& entrances = graph.ClusterContaining(*graph.NodeAt({0, 0}))->Entrances;
    ASSERT_FALSE(entrances.empty());
    for (const Node* entrance : entrances) {
        // The cell (-7, -6) lies in the cluster diagonally across, so the search has to leave the
        // entrance's own cluster.
        EXPECT_TRUE(Search(graph, entrance->Coordinates, {-7, -6}));
        EXPECT_TRUE(Search(graph, {-7, -6}, entrance->Coordinates));
    }
}

TEST(Graph, AnOpeningHasAnEntranceInItsMiddleOrAWideOneAtEachEnd) {
    // Character i stands for the cell (-1, i) on the left border of the cluster from (0, 0) to (9,
    // 9). Five free cells from 2 to 6 get one entrance at 4, and six from 1 to 6 get one at each
    // end. The last row never has one, so the fully open border gives 0 and 8, and an opening at 9
    // alone gives none.
    const std::pair<std::string_view, std::vector<int>> borders[] = {
        {"##...#####", {3}},    {"....######", {1}}, {"#......###", {1, 6}},
        {"..........", {0, 8}}, {"#########.", {}},  {".#.....#..", {0, 4, 8}},
    };
    for (const auto& [border, expected] : borders) {
        Cells blocked;
        for (int i = 0; i < 10; ++i) {
            blocked.insert({i, -1}); // shuts the cluster's other border
            if (border[i] == '#')
                blocked.insert({-1, i});
        }
        Graph graph = GridWith(blocked);
        std::vector<int> places;
        for (const Node* entrance : graph.ClusterContaining(*graph.NodeAt({0, 0}))->Entrances)
            places.push_back(entrance->Coordinates.y);
        EXPECT_EQ(places, expected) << border;
    }
}

TEST(Graph, TheSpiralTurnsClockwiseFromTheRightAndGivesUp) {
    Cells blocked;
    Graph graph = GridWith(blocked);
    const Node& center = *graph.NodeAt({0, 0});
    for (const Cell next : {Cell(1, 0), Cell(1, -1), Cell(0, -1), Cell(-1, -1), Cell(-1, 0), Cell(-1, 1), Cell(0, 1)}) {
        // The centre is free the whole time and yet is never the answer: the search begins with
        // the neighbour to the right.
        EXPECT_EQ(graph.GetClosestWalkableNode(center), graph.NodeAt(next)) << Describe(next);
        blocked.insert({next.x, next.y});
        graph.ResetWalkability();
    }
    // Seven neighbours are used up above. The loop then shuts each answer directly on its node,
    // without ResetWalkability, which would open it again, until no answer comes after 210 cells.
    int steps = 7;
    for (; Node* node = graph.GetClosestWalkableNode(center); ++steps)
        node->Walkable = false;
    EXPECT_EQ(steps, 210);
}

TEST(AStar, TakesTheShortestWayWithinItsLimits) {
    const Cells blocked{{5, 6}};
    Graph graph = GridWith(blocked);
    const auto length = [&](Cell from, Cell to, const Cluster* within = nullptr, std::stop_token token = {}) {
        return AStar::FindPath(*graph.NodeAt(from), *graph.NodeAt(to), within, token).Length;
    };
    EXPECT_FLOAT_EQ(length({0, 0}, {0, 0}), 0);
    // One diagonal step and two straight ones make 2 + sqrt(2).
    EXPECT_FLOAT_EQ(length({0, 0}, {3, 1}), 2 + std::sqrt(2.0f));
    EXPECT_FLOAT_EQ(length({5, 5}, {6, 6}), 2) << "around the corner";
    // The goal is next door but in another cluster, so a search kept within the start's cluster
    // must come back empty.
    EXPECT_EQ(length({0, 0}, {-1, 0}, graph.ClusterContaining(*graph.NodeAt({0, 0}))), Path::Empty.Length);

    std::stop_source stop;
    stop.request_stop();
    // The stop was requested before the search began, so even a short way must not be returned.
    EXPECT_EQ(length({0, 0}, {3, 1}, nullptr, stop.get_token()), Path::Empty.Length);
}

// The thread sanitizer is the main judge here.
TEST(Graph, GrowsAndIsTestedAgainBesideSearches) {
    Cells wall; // its ends are beyond the first grid, so searches run along the edges at which the grid grows
    for (int y = -14; y < 14; ++y)
        wall.insert({0, y});
    Graph graph = GridWith(wall);
    const Cell from(-5, 0), to(5, 0);
    // These references are used by the threads while the grid grows, so nodes must keep their
    // addresses when clusters are added.
    Node &start = *graph.NodeAt(from), &goal = *graph.NodeAt(to);
    ASSERT_FALSE(Search(graph, from, to));

    std::atomic<int> searches = 0;
    const auto keepSearching = [&](std::stop_token stop) {
        while (!stop.stop_requested()) {
            // A missing way is no failure here, since there is none until the grid reaches round
            // an end of the wall. A way that is found must be valid at whatever stage of growth.
            if (const Waypoints path = graph.FindPathWithCancellation(start, goal, stop)) {
                EXPECT_TRUE(IsWalk(*path, from, to, wall));
            }
            searches.fetch_add(1, std::memory_order_relaxed); // orders nothing, so it hides no race
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    };
    // The threads are declared after what they use. Leaving the test, also through a failed
    // ASSERT, therefore stops and joins them before the graph and the wall are destroyed.
    const std::jthread first(keepSearching), second(keepSearching);
    for (int i = 0; i < 36; ++i) {
        const int before = searches.load(std::memory_order_relaxed);
        // Waiting for one more finished search keeps the growth from running ahead of the
        // searches.
        ASSERT_TRUE(Testing::WaitUntil(
            "a search", [&] { return searches.load(std::memory_order_relaxed) != before; }, std::this_thread::yield));
        // The 36 rounds cover the clusters from -30 to 29 on both axes, for example i = 8 gives (2
        // - 3, 1 - 3) * 10 = (-10, -20).
        const Cell cell = Cell(i % 6 - 3, i / 6 - 3) * 10;
        // Odd rounds try TryGenerateCluster first and fall back to GenerateCluster when it
        // declines, so both entry points run beside the searches.
        if (i % 2 == 0 || !graph.TryGenerateCluster(cell))
            graph.GenerateCluster(cell);
        EXPECT_TRUE(graph.GetClosestWalkableNode(start));
        if (i % 4 == 0)
            graph.ResetWalkability();
    }
    // By now the grid extends past both ends of the wall, so the search that failed at the start
    // must succeed.
    EXPECT_TRUE(Search(graph, from, to));
}

} // namespace
} // namespace Game::Pathfinding
