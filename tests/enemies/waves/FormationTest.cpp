/*
 * Feeds spawning rows written as JSON to the arena and checks who comes, where they stand, how
 * repeats add up and what is logged. StartWaves sets the rows off, and those without a time have
 * spawned when it returns, so the crowd can be counted at once. Tests that loop over cases share
 * one manager and one console, so each case despawns its crowd before the next begins.
 */
#include "core/pools/IPoolController.h"
#include "enemies/ArenaTest.h"
#include "enemies/waves/EnemySpawnerService.h"
#include "enemies/world/MapManager.h"

namespace Game {
namespace {

using Formation = ArenaTest;
using testing::HasSubstr;

TEST_F(Formation, EveryShapeStandsWhereItsRowSays) {
    // The two numbers of distanceFromPlayer are the nearest and the farthest allowed. The default
    // of 0 to 100 leaves a case to its count and its points.
    struct Case {
        const char* columns;
        int count;
        std::vector<Vec2> somePoints{};
        Vec2 distanceFromPlayer{0, 100};
    };
    // A circle brings the whole part of pi times its radius: 31 for 10, 1 for 0.4. The arc divides
    // its length by the enemy size, 15.7 / 2, which gives 7. A swarm of InitialCount 3 brings 4 *
    // 5 / 2 = 10, and a negative count brings nobody.
    const Case cases[] = {
        {R"("ShapeType": "Circle", "Radius": 10)", 31, {{20, 10}}, {10, 10}},
        {R"("ShapeType": "Circle", "Radius": 0.4, "PositionMode": "Absolute")", 1, {{0.4f, 0}}},
        {R"("ShapeType": "CircleRnd", "InitialCount": 40, "Radius": 20)", 40, {}, {16, 24}},
        {R"("ShapeType": "Arc", "Radius": 10, "Angle": 90, "EnemySize": 2)", 7, {}, {10, 10}},
        {R"("ShapeType": "Square", "Radius": 8, "EnemySize": 2)", 4, {{6, 6}, {6, 10}, {10, 6}, {10, 10}}},
        {R"("ShapeType": "Swarm", "InitialCount": 3, "Radius": 20)", 10, {}, {17, 23}},
        {R"("ShapeType": "Swarm", "InitialCount": -5)", 0},
        {R"("ShapeType": "Ellipse", "Radius": 10, "EnemySize": 2)", 41, {{20, 10}}, {10, 16}},
        {R"("ShapeType": "Single", "MinimumCount": 3, "OriginX": 5)", 3, {}, {35, 35}},
        {R"("ShapeType": "Single", "MinimumCount": 1, "PositionMode": "AbsoluteX", "OriginX": 5, "OriginY": 2)",
         1,
         {{5, 12}}},
        {R"("ShapeType": "Single", "MinimumCount": 1, "PositionMode": "AbsoluteY", "OriginX": 5, "OriginY": 2)",
         1,
         {{15, 2}}},
        {R"("ShapeType": "PlainRectangle", "Width": 4, "Height": 3, "InitialCount": 5, "IntervalDistance": 2)",
         5,
         {{6, 8}, {8, 8}, {10, 8}, {12, 8}, {6, 10}}},
        {R"("ShapeType": "PlainRectangleRnd", "Width": 1, "Height": 1, "InitialCount": 9, "IntervalDistance": 4)",
         1,
         {},
         {0.02f, 1.42f}},
    };
    // Off the origin on both axes, so that places measured from the player differ from absolute
    // ones: AbsoluteX with origin (5, 2) gives (5, 12), and AbsoluteY gives (15, 2).
    player->Host().SetPosition2D({10, 10});
    for (const Case& shape : cases) {
        SCOPED_TRACE(shape.columns);
        StartWaves(fmt::format("[{{{}}}]", shape.columns));
        EXPECT_EQ(Alive(), shape.count);
        for (const Vec2 point : shape.somePoints)
            EXPECT_THAT(Positions(), testing::Contains(IsNear(point, 0.01f)));
        for (const Vec2 position : Positions()) {
            EXPECT_GE(Distance(position, Vec2(10)), shape.distanceFromPlayer.x - 0.01f);
            EXPECT_LE(Distance(position, Vec2(10)), shape.distanceFromPlayer.y + 0.01f);
        }
        manager->DeSpawnAllEnemies();
    }
    // Checked after the loop, so no case may log an error, not even the swarm of -5.
    EXPECT_THAT(console.errors, testing::IsEmpty());
}

TEST_F(Formation, ASwarmFliesOnThroughWhereThePlayerStood) {
    StartWaves(R"([{"ShapeType": "Swarm", "Radius": 10, "EnemySpeed": 10}])");
    const Vec2 start = Positions().at(0);
    // Moved only after the spawn: a swarm that followed the player would miss the point opposite
    // its start. At speed 10 the 2.2 seconds are enough to cross a circle 20 units wide.
    player->Host().SetPosition2D({30, 0});
    RunSeconds(2.2f);
    EXPECT_THAT(Positions().at(0), IsNear(-start, 0.7f));
}

TEST_F(Formation, RepeatsLastTheirDurationInGameTime) {
    manager->globalSpawningFactor = 0.5f;
    StartWaves(R"([{"ShapeType": "CircleRnd", "InitialCount": 3, "SpawnInterval": 1, "Duration": 2.5},
                   {"ShapeType": "PlainRectangle", "Name": "Monster_Fox", "SpawnInterval": 2, "Duration": 3}])");
    time.Pause(true);
    RunSeconds(5);
    // The pause holds back the repeats, so only the three of the first burst are there.
    EXPECT_EQ(manager->GetCountOfEnemyType(EnemyType::Monster_Coyote), 3);
    time.Pause(false);
    RunSeconds(5);
    // Intervals of one second fit twice into 2.5 seconds, and the two repeats add two coyotes
    // between them to the first three.
    EXPECT_EQ(manager->GetCountOfEnemyType(EnemyType::Monster_Coyote), 5);
    EXPECT_EQ(manager->GetCountOfEnemyType(EnemyType::Monster_Fox), 2);
}

TEST_F(Formation, BadRowsAreLoggedAndLoseNothingFromThePool) {
    // The number is how many still come despite the error. A shape that cannot be laid out, an
    // unknown strategy or a number that is no enemy type brings nobody, while an unknown name or
    // shape word is logged and the row spawns all the same. Shape names are case-sensitive, so
    // "circle" is unknown.
    const std::tuple<const char*, const char*, int> cases[] = {
        {R"("ShapeType": "Arc", "Radius": 10, "Angle": 90)", "Cannot lay out", 0},
        {R"("ShapeType": "Ellipse", "Radius": 10)", "Cannot lay out", 0},
        {R"("ShapeType": "Square", "Radius": 10)", "Cannot lay out", 0},
        {R"("MinimumCount": 1, "AttackStrategy": "Sulk")", "Sulk", 0},
        {R"("MinimumCount": 1, "Name": "99")", "EnemyType 99 not found", 0},
        {R"("MinimumCount": 1, "Name": "Jackalope")", "Name Jackalope not found for enemy wave at 0", 1},
        {R"("InitialCount": 2, "ShapeType": "circle")", "Shape type circle not found for enemy wave at 0", 2},
    };
    for (const auto& [columns, error, count] : cases) {
        SCOPED_TRACE(columns);
        StartWaves(fmt::format("[{{{}}}]", columns));
        // Taking the errors out empties the log, so each case is held to exactly one of its own.
        EXPECT_THAT(std::exchange(console.errors, {}), testing::ElementsAre(HasSubstr(error)));
        EXPECT_EQ(Alive(), count);
        // An enemy taken from the pool for a row that then fails must be given back, or this count
        // would exceed the living.
        EXPECT_EQ(OutOfPool(), count);
        manager->DeSpawnAllEnemies();
    }
}

TEST_F(Formation, ARowGetsNoMoreThanTheFieldHasRoomForAndSaysSo) {
    constexpr int Most = EnemySpawnerService::MostEnemiesOnTheField;
    // The error states the full demand, even where it exceeds an int: the largest swarm asks for
    // 2^31 * (2^31 + 1) / 2. Shapes are cut to a whole figure, so a square gets 31 * 31 = 961, as
    // 32 * 32 is over 1000, and a swarm gets 44 * 45 / 2 = 990.
    const std::pair<const char*, const char*> cases[] = {
        {R"("MinimumCount": 2000000000)", "asks for 2000000000 enemies; it gets 1000"},
        {R"("ShapeType": "CircleRnd", "InitialCount": 2000000000)", "asks for 2000000000 enemies; it gets 1000"},
        {R"("ShapeType": "Circle", "Radius": 1000)", "asks for 3141 enemies; it gets 1000"},
        {R"("ShapeType": "Ellipse", "Radius": 1000, "EnemySize": 1)", "asks for 8382 enemies; it gets 1000"},
        {R"("ShapeType": "Arc", "Radius": 1000, "Angle": 180, "EnemySize": 1)", "asks for 3141 enemies; it gets 1000"},
        {R"("ShapeType": "Square", "Radius": 2000000, "EnemySize": 1)", "asks for 1999396 enemies; it gets 961"},
        {R"("ShapeType": "Swarm", "InitialCount": 2147483647)", "asks for 2305843010287435776 enemies; it gets 990"},
        {R"("ShapeType": "PlainRectangle", "InitialCount": 2000000000, "Width": 1e9, "Height": 1e9,
            "IntervalDistance": 0.01)",
         "asks for 2000000000 enemies; it gets 1000"},
    };
    for (const auto& [columns, error] : cases) {
        SCOPED_TRACE(columns);
        // Its repeats find the field full, and say nothing more.
        StartWaves(fmt::format(R"([{{{}, "SpawnInterval": 0, "Duration": 1}}])", columns));
        RunSeconds(0.5f);
        EXPECT_THAT(
            std::exchange(console.errors, {}),
            testing::ElementsAre(HasSubstr(fmt::format("Data[0] {}, as the field holds {} at most", error, Most))));
        EXPECT_LE(Alive(), Most);
        // Nine tenths rather than the full bound, because the square and the swarm stop short of
        // it.
        EXPECT_GT(Alive(), Most * 9 / 10);
        manager->DeSpawnAllEnemies();
    }
}

// The rectangle puts its foxes 15 apart at x = -5, 10 and 25. The one at 10 stays although the
// rock is there, and the one at 25 is beyond the limit, so two remain. That fox and the bull at 30
// make the two OUT OF LIMIT messages; the coyote on the rock adds none.
TEST_F(Formation, NobodyComesOffTheMapAndOnlyBirdsAndRectanglesOnObstacles) {
    MapManager::Instance()->LimitSpawningX = {-20, 20};
    AddBox("Rock", nullptr, {10, 0}, {2, 2});
    StartWaves(R"([{"MinimumCount": 1, "PositionMode": "AbsoluteX", "OriginX": 30, "Name": "Boss_Bull"},
                   {"MinimumCount": 1, "PositionMode": "AbsoluteX", "OriginX": 10},
                   {"MinimumCount": 1, "PositionMode": "AbsoluteX", "OriginX": 10, "Name": "Monster_Bird1"},
                   {"Time": 1, "ShapeType": "PlainRectangle", "Name": "Monster_Fox", "InitialCount": 3, "Width": 3,
                    "Height": 1, "OriginX": 10, "IntervalDistance": 15}])");
    RunSeconds(1.1f);
    EXPECT_EQ(manager->GetCountOfEnemyType(EnemyType::Monster_Coyote), 0);
    EXPECT_EQ(manager->GetCountOfEnemyType(EnemyType::Monster_Bird1), 1);
    EXPECT_EQ(manager->GetCountOfEnemyType(EnemyType::Monster_Fox), 2);
    EXPECT_EQ(console.Count("OUT OF LIMIT"), 2);
}

TEST_F(Formation, ThePoolServesAnyCrowdAtOnceAndThenReusesIt) {
    const char* const row =
        R"([{"ShapeType": "PlainRectangle", "InitialCount": 1000, "Width": 50, "Height": 20, "IntervalDistance": 2}])";
    // Were the bound lower, the row would be cut and the counts below would fail for a reason that
    // has nothing to do with the pool.
    static_assert(EnemySpawnerService::MostEnemiesOnTheField >= 1000);
    StartWaves(row);
    EXPECT_EQ(Alive(), 1000);
    const int made = manager->Pool()->Count();
    manager->DeSpawnAllEnemies();
    StartWaves(row);
    EXPECT_EQ(Alive(), 1000);
    // An unchanged count means the second crowd was served wholly from enemies made for the first.
    EXPECT_EQ(manager->Pool()->Count(), made);
}

} // namespace
} // namespace Game
