/*
 * Checks what the enemy manager reports about the enemies around a point: the visible ones,
 * nearest first, and how safe the sectors around it are.
 */
#include "enemies/ArenaTest.h"

namespace Game {
namespace {

using EnemyQueries = ArenaTest;
using testing::ElementsAre;

TEST_F(EnemyQueries, VisibleEnemiesAreWellOnScreenAndRefreshWhileTheLevelClockStands) {
    RunSeconds(1);
    time.PauseLevelTime = true;
    EnemyController& low = Spawn({0, -13});
    Spawn({3, 0});
    Spawn({0, 16});   // under the top margin
    Spawn({9.9f, 0}); // in the side margin
    EXPECT_THAT(manager->GetEnemiesDistanceSorted({}, 50), ElementsAre(Vec3(3, 0, 0), Vec3(0, -13, 0)));

    low.Despawn();
    EXPECT_EQ(manager->GetVisibleEnemies({}, 50).size(), 1u);
    Spawn({-5, 0});
    EXPECT_EQ(manager->GetVisibleEnemies({}, 50).size(), 1u);
    // The list is kept between refreshes, so the newcomer is counted only after this wait,
    // although level time is paused.
    RunSeconds(0.6f);
    EXPECT_EQ(manager->GetVisibleEnemies({}, 50).size(), 2u);
}

TEST_F(EnemyQueries, TheSafeAreaSectorsCoverTheWholeCircle) {
    for (const Vec2 position : {Vec2(3, 4), Vec2(-3, -4), Vec2(3, -4), Vec2(6, -6)})
        Spawn(position);
    std::vector<float> values;
    // The empty upper left sector scores 100, one enemy at distance 5 gives 40, and a second at
    // about 8.5 lowers that to 30.
    for (const SafeAreaInfo& sector : manager->CalculateSafeAreaBySections({}, 10))
        values.push_back(std::round(sector.CalculateSafeValue()));
    EXPECT_THAT(values, ElementsAre(40, 100, 40, 30));
}

} // namespace
} // namespace Game
