/*
 * Spawns enemies from short text rows, lets simulated seconds pass and checks where they end up,
 * how fast they move or which route state they hold. The row picks the strategy, the speed and
 * other settings, while the shared arena supplies the player, the level clock and the enemy
 * manager. Checks come after a stretch of running because steering, route choice and the return of
 * far enemies take effect as frames pass, not at the moment of the spawn.
 */
#include "enemies/EnemyMovement.h"
#include "enemies/ArenaTest.h"
#include "enemies/world/MapManager.h"
#include "platform/physics/Rigidbody.h"
#include "services/debug/DebugOptions.h"

namespace Game {
namespace {

using Steering = ArenaTest;

TEST_F(Steering, EveryStrategyGoesItsWay) {
    // From where the enemy stands, the player is far to the left, and the weaker companion close above.
    AddCharacter("Companion", {20, 10}).TakeDamage(60);
    // After 1.2 s at speed 3 the enemy must be 3 units along its heading, not 3.6, since it has to
    // gather speed first. The row gives AngleTo 30 to the whole list, so the strategies with other
    // headings must ignore it.
    const std::pair<const char*, Vec2> headings[] = {{"TargetPlayerStrategy", {-1, 0}},
                                                     {"TargetClosestCharacterStrategy", {0, 1}},
                                                     {"TargetCharacterWithLessHealthStrategy", {0, 1}},
                                                     {"TargetCharacterWithMostHealthStrategy", {-1, 0}},
                                                     {"MoveToDirection", DirectionOf(30)},
                                                     {"MoveToDirectionWavy", DirectionOf(30)},
                                                     {"MoveToTheRight", {1, 0}},
                                                     {"MoveToTheLeft", {-1, 0}},
                                                     {"MoveToTheTop", {0, 1}},
                                                     {"MoveToTheBottom", {0, -1}}};
    for (const auto& [strategy, heading] : headings) {
        EnemyController& enemy =
            Spawn({20, 0}, fmt::format(R"("AttackStrategy": "{}", "EnemySpeed": 3, "AngleTo": 30)", strategy));
        RunSeconds(1.2f);
        EXPECT_THAT(ToVec2(enemy.Pos()), IsNear(Vec2(20, 0) + heading * 3.0f, 0.15f)) << strategy;
        enemy.Despawn();
    }
}

TEST_F(Steering, AFixedHeadingNeedsNoChoiceOfTheBrain) {
    // Without health the brain never chooses, so only the set-up can give the enemy its heading.
    const EnemyController& enemy =
        Spawn({20, 0}, R"("AttackStrategy": "MoveToTheTop", "EnemySpeed": 3, "EnemyHealth": -1)");
    RunSeconds(1.2f);
    EXPECT_THAT(ToVec2(enemy.Pos()), IsNear(Vec2(20, 3), 0.15f));
}

TEST_F(Steering, TheWavyHeadingSwingsWithLevelTime) {
    time.Initialize(Pi / 4);
    time.FreePause(manager);
    const EnemyController& enemy =
        Spawn({9, 0}, R"("AttackStrategy": "MoveToDirectionWavy", "EnemySpeed": 1, "Amplitude": 1, "Frequency": 2)");
    // With the clock started at Pi / 4 and Frequency 2 the sine is sin(Pi / 2) = 1, so a sideways
    // part of 1 beside a forward part of 1 gives 45 degrees. About 1.6 s later the phase is near
    // 4.77, the sine near -1 and the angle near -45.
    RunSeconds(0.1f);
    EXPECT_NEAR(AngleOf(ToVec2(enemy.Velocity())), 45, 0.1f);
    RunSeconds(1.5f);
    EXPECT_NEAR(AngleOf(ToVec2(enemy.Velocity())), -45, 2);
}

TEST_F(Steering, WithoutATargetItKeepsItsCourseWhileOthersTurnOnTheCompanion) {
    const Dummy& companion = AddCharacter("Companion", {0, 30});
    const EnemyController& hunter = Spawn({3, 0}, R"("EnemySpeed": 2)");
    const EnemyController& brawler =
        Spawn({0, -9}, R"("EnemySpeed": 2, "AttackStrategy": "TargetClosestCharacterStrategy")");
    RunSeconds(0.1f);
    // The hunter is already under way when its target vanishes. About 4 s at speed 2 carry it from
    // x = 3 to roughly -5, so it must neither stop nor turn.
    player->Host().SetActive(false);
    RunSeconds(4);
    EXPECT_LT(hunter.Pos().x, -4);
    EXPECT_EQ(brawler.enemyMovement->Target(), &companion.Host());
    EXPECT_THAT(console.errors, testing::IsEmpty());
}

TEST_F(Steering, AtALongerIntervalItSteersMoreRarelyAndHarder) {
    Services::Get<DebugOptions>().EnemyMovementInterval.Set(4);
    RunFrames(1);
    const Rigidbody& body = *Spawn({30, 0}, R"("EnemySpeed": 10)").Host().Get<Rigidbody>();
    RunSeconds(0.05f);
    EXPECT_EQ(body.Velocity().x, 0);
    RunSeconds(0.07f);
    // Each steering closes four tenths of the gap to speed 10: first 0.4 * 10 = 4, then 4 + 0.4 *
    // 6 = 6.4. The three readings fall before the first steering, after it and after the second.
    EXPECT_NEAR(body.Velocity().x, -4, 0.01f);
    RunSeconds(0.08f);
    EXPECT_NEAR(body.Velocity().x, -6.4f, 0.01f);
}

TEST_F(Steering, WalkersLookForAPathAtAWallAndBirdsCrossIt) {
    AddBox("Wall", nullptr, {6, 0}, {1, 40});
    const EnemyController& walker = Spawn({10, 3}, R"("EnemySpeed": 4)");
    // Apart from its place, the bird's row differs from the walker's in the name alone.
    const EnemyController& bird = Spawn({10, -3}, R"("EnemySpeed": 4, "Name": "Monster_Bird1")");
    RunSeconds(2.5f);
    EXPECT_GT(walker.Pos().x, 7);
    EXPECT_EQ(walker.enemyMovement->Route().State(), MovementState::FollowingPath);
    EXPECT_LT(bird.Pos().x, 3);

    // The player now stands on the walker's own side of the wall, so the detour has no use and the
    // route must fall back to Normal.
    player->Host().SetPosition2D({20, 0});
    RunSeconds(1.1f);
    EXPECT_EQ(walker.enemyMovement->Route().State(), MovementState::Normal);
}

TEST_F(Steering, OutOfRangeAChaserComesBackInsideTheMapAndADrifterIsWrittenOff) {
    const EnemyController& chaser = Spawn({70, 0}, R"("EnemySpeed": 1)");
    const EnemyController& drifter = Spawn({0, 70}, R"("EnemySpeed": 1, "AttackStrategy": "MoveToDirection")");
    EnemyController& marcher = Spawn({0, -70}, R"("EnemySpeed": 1, "AttackStrategy": "MoveToTheBottom")");
    // The limits are narrowed after the spawns, which leaves three enemies 50 units outside. The
    // chaser must reappear near the border, the drifter must leave the active list while its
    // object stays active, and the marcher must walk on untouched.
    MapManager::Instance()->LimitSpawningX = MapManager::Instance()->LimitSpawningY = {-20, 20};
    RunFrames(4);
    EXPECT_TRUE(Rect::Around({}, {40.1f, 40.1f}).Contains(ToVec2(chaser.Pos())));
    EXPECT_GT(Length(chaser.Pos()), 19);
    EXPECT_THAT(manager->GetActiveEnemies(), testing::UnorderedElementsAre(&chaser, &marcher));
    EXPECT_TRUE(drifter.Host().IsActive());
    EXPECT_LT(marcher.Pos().y, -69);
}

TEST_F(Steering, AChaserIsNotPutBackIntoAThrong) {
    std::vector<EnemyController*> throng;
    for (int i = 0; i < 5; ++i)
        throng.push_back(&Spawn({10, 10}));
    const EnemyController& chaser = Spawn({70, 0}, R"("EnemySpeed": 1)");
    MapManager::Instance()->LimitSpawningX = MapManager::Instance()->LimitSpawningY = {10, 10}; // the only way back
    RunSeconds(1.5f);
    EXPECT_GT(chaser.Pos().x, 65);

    // Five enemies at the spot hold the chaser off and four do not, so a single death opens the
    // way back.
    Kill(*throng.front());
    RunSeconds(1.1f);
    EXPECT_LT(chaser.Pos().x, 11);
}

TEST_F(Steering, ATeleportRowIsBroughtBackAtTheFourthFarCheck) {
    // A speed of 0.01 carries it less than 0.1 in the whole run, so the drop from 50 to 35 can
    // only be the teleport.
    const EnemyController& enemy = Spawn({50, 0}, R"("EnemySpeed": 0.01, "DisappearanceMode": "Teleport")");
    RunSeconds(7.3f);
    EXPECT_NEAR(Length(enemy.Pos()), 50, 0.2f);
    RunSeconds(0.4f);
    EXPECT_NEAR(Length(enemy.Pos()), 35, 0.2f);
}

} // namespace
} // namespace Game
