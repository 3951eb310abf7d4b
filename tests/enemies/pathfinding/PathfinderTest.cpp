/*
 * Runs path requests through the movement manager while a wall stands in the way, and checks the
 * paths, the refusals and what an enemy's route makes of them. Searches end on a worker thread, so
 * the tests keep running frames until a result arrives. Without SwitchOn the manager answers at
 * once with a straight line, so a test that wants a real search calls SwitchOn first.
 */
#include "enemies/pathfinding/Pathfinder.h"

#include <chrono>
#include <thread>

#include "enemies/EnemyRoute.h"
#include "enemies/pathfinding/MovementManager.h"
#include "enemies/pathfinding/PathDrawer.h"
#include "platform/physics/Physics.h"
#include "platform/render/LineRenderer.h"
#include "support/OutsideWorldTest.h"
#include "support/Patience.h"

namespace Game {
namespace {

// A wall from (4, -6) to (8, 6).
class Movement : public OutsideWorldTest {
protected:
    Movement() {
        Instantiate("Wall", nullptr, [](SceneObject& wall) {
            wall.layer = Layers::Obstacles;
            wall.SetPosition({6, 0, 0});
            wall.Add<BoxCollider>(Vec2(4, 12));
        });
    }

    Pathfinder& SwitchOn() {
        manager.SetEnablePathfinding(true);
        Pathfinder& pathfinder = *manager.Host().Get<Pathfinder>();
        pathfinder.findPathTimeoutSeconds = 1e6f; // these frames run far faster than the clock on the wall
        return pathfinder;
    }

    // Runs frames until the request is done, since the search needs real time and its result is
    // picked up in a frame. A search that gave up yields nullopt, and an exception from the
    // request comes out of Get, which the test of the growing grid relies on.
    Pathfinding::Waypoints PathOf(Vec3 from, Vec3 to) {
        const auto path = Launch(manager, manager.CalculatePath(from, to));
        const auto ended = Testing::WaitUntil(
            "the search on the worker to end", [&] { return path.IsDone(); },
            [this] {
                std::this_thread::yield();
                RunFrames();
            });
        EXPECT_TRUE(ended);
        return ended ? path.Get() : std::nullopt;
    }

    MovementManager& manager = CreateObject("Movement").Add<MovementManager>();
};

TEST_F(Movement, GoesStraightAndAtOnceUntilPathfindingIsSwitchedOn) {
    const Vec3 inWall(6, 0, 3);
    const auto straight = Launch(manager, manager.CalculatePath({}, inWall));
    // The request is finished without a single frame run, and its goal inside the wall is accepted
    // as it is.
    ASSERT_TRUE(straight.IsDone());
    EXPECT_THAT(*straight.Get(), testing::ElementsAre(inWall));
    EXPECT_EQ(manager.GetClosestWalkablePosition(inWall), inWall);

    SwitchOn();
    // The second call must find the pathfinder that the first one made and not add another.
    SwitchOn();
    EXPECT_EQ(manager.Host().GetAllInChildren<Pathfinder>().size(), 1u);
    for (const Vec3 from : {Vec3(0), inWall}) {
        const auto path = PathOf(from, {12, 0, 0});
        ASSERT_TRUE(path);
        // The path ends at the centre of the goal's cell. Cells are 1.5 wide, so x = 12 lies in
        // the cell from 12 to 13.5, whose centre is 12.75.
        EXPECT_EQ(path->back(), Vec3(12.75f, 0.75f, 0));
        for (const Vec3 point : *path)
            EXPECT_FALSE(Physics::OverlapCircle(ToVec2(point), 0.5f));
    }
}

TEST_F(Movement, GivesUpWhenTheTimeIsUpAndServesTheNextRequest) {
    Pathfinder& pathfinder = SwitchOn();
    // Four bars close a square round (50, 50): the side (1, 0) gives a bar of size (1, 8) at (54,
    // 50), and the side (0, 1) one of size (8, 1) at (50, 54).
    Instantiate("Cage", nullptr, [](SceneObject& cage) {
        cage.layer = Layers::Obstacles;
        for (const Vec2 side : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)})
            cage.Add<BoxCollider>(Vec2(8) - glm::abs(side) * 7.0f).SetOffset(Vec2(50) + side * 4.0f);
    });
    // A limit of 0 makes the search give up, and the old limit is put back so that the next
    // request has time to succeed.
    const float patience = std::exchange(pathfinder.findPathTimeoutSeconds, 0);
    EXPECT_FALSE(PathOf({}, {50, 50, 0}));
    pathfinder.findPathTimeoutSeconds = patience;
    EXPECT_TRUE(PathOf({}, {-50, 50, 0}));
    EXPECT_THAT(console.errors, testing::IsEmpty());
}

TEST_F(Movement, TheGridGrowsToAPlaceThatIsAskedAbout) {
    SwitchOn();
    const Vec3 far(300, 0, 0);
    // The order matters: the path request fails while the grid ends short of the place, the
    // question about a walkable position makes the grid grow, and then the same request succeeds.
    // The answer 302.25 is the centre of the cell to the right of the one that holds 300.
    EXPECT_THROW(PathOf({}, far), std::out_of_range);
    EXPECT_EQ(Await(manager.GetClosestWalkablePositionAsync(far)), Vec3(302.25f, 0.75f, 0));
    EXPECT_TRUE(PathOf({}, far));
}

// After a request that fails an enemy asks for no path again in that life, and goes straight; a new life asks again.
TEST_F(Movement, AnEnemyAsksNoMoreAfterARequestThatFailedUntilItsNextLife) {
    SwitchOn();
    EnemyRoute route;
    route.Begin(manager, 0.5f);
    route.Reconsider({1000, 0, 0}); // behind the wall, and beyond the grid
    RunFrames(2);
    ASSERT_EQ(console.errors.size(), 1u);

    // A search round the wall takes milliseconds, so a second that brings no waypoint has asked for none.
    const auto waypointWithin = [&](std::chrono::seconds patience) {
        std::optional<Vec3> waypoint;
        for (const auto end = std::chrono::steady_clock::now() + patience;
             std::chrono::steady_clock::now() < end && !(waypoint = route.NextWaypoint({12, 0, 0}));) {
            // NextWaypoint is polled between frames because a finished search can reach the route
            // only while frames run. The loop ends early as soon as a waypoint comes.
            std::this_thread::yield();
            RunFrames();
        }
        return waypoint;
    };
    EXPECT_FALSE(waypointWithin(std::chrono::seconds(1)));
    // The route still counts as following a path, so the missing waypoint is the one sign of the
    // failed request.
    EXPECT_EQ(route.State(), MovementState::FollowingPath);

    // Begin starts the new life and clears the refusal of the last one.
    route.Begin(manager, 0.5f);
    route.Reconsider({12, 0, 0});
    const std::optional<Vec3> waypoint = waypointWithin(std::chrono::seconds(60));
    ASSERT_TRUE(waypoint);
    // The wall reaches from -6 to 6, so a waypoint beyond 5 to either side can only belong to a
    // way round it.
    EXPECT_GT(std::abs(waypoint->y), 5) << "it heads for an end of the wall";
    EXPECT_EQ(console.errors.size(), 1u);
}

TEST_F(Movement, ADrawnPathLosesItsEndsAndIsCutShort) {
    auto& drawer = manager.Host().Add<PathDrawer>();
    drawer.lineRenderer = manager.Host().Add<LineRenderer>();
    const std::vector<Vec2>& points = drawer.lineRenderer->points;
    std::vector<Vec3> path;
    for (int x = 0; x < 50; ++x)
        path.emplace_back(x, 0, 0);
    drawer.DrawPath(path);
    drawer.DrawPath(Vec3(0), Vec3(9)); // a single point, which changes nothing
    // Of 50 points the two ends go, which leaves 48, and these are cut to 35. The first one left
    // is therefore x = 1.
    ASSERT_EQ(points.size(), 35u);
    EXPECT_EQ(points.front().x, 1);
    // A path of two points consists of its ends, so nothing remains and the old line is cleared.
    drawer.DrawPath(std::span(path).first(2));
    EXPECT_TRUE(points.empty());
}

} // namespace
} // namespace Game
