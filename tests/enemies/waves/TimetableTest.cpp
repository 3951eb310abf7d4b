/*
 * Feeds small JSON timetables to StartWaves and then steps game time by hand, checking when rows
 * fire, when event rows stop and release the level clock, and what carries over between runs.
 * Results are read from the count of living enemies, the clock's PauseLevelTime and the signals
 * heard. Rows with a negative time wait for a named trigger instead of the clock.
 */
#include "enemies/ArenaTest.h"
#include "enemies/waves/EnemySpawningTrigger.h"

namespace Game {
namespace {

using Timetable = ArenaTest;
using testing::Contains;
using testing::Not;

TEST_F(Timetable, AResumedRunDropsEarlierRowsAndBlankOnesNeverFire) {
    StartWaves(R"([{"Name": "UNKNOWN", "MinimumCount": 1}])");
    EXPECT_EQ(Alive(), 0);

    // The clock has to stand at 118 before the rows are started from 118. The row for 117 is then
    // dropped, the one for 118 brings 2, and the one for 120 is still missing after 1.8 s but has
    // added its 4 after 2.2 s.
    time.Initialize(118);
    time.FreePause(manager);
    StartWaves(
        R"([{"Time": 120, "MinimumCount": 4}, {"Time": 117, "MinimumCount": 1}, {"Time": 118, "MinimumCount": 2}])",
        118);
    RunSeconds(1.8f);
    EXPECT_EQ(Alive(), 2);
    RunSeconds(0.4f);
    EXPECT_EQ(Alive(), 6);
}

TEST_F(Timetable, AShowdownHoldsTheClockUntilItsLastKill) {
    StartWaves(R"([{"MinimumCount": 5}, {"Name": "Event_StartTime", "Description": "Draw!"}, {"MinimumCount": 3},
                   {"Time": 1, "Name": "Event_StopTime"}, {"Time": 2, "Name": "Monster_Fox", "MinimumCount": 1}])");
    EXPECT_THAT(signals->heard, Contains("start Draw!"));
    // Three kills release the clock although eight enemies came, and this first one counts even
    // though it falls before the stop at 1.
    Kill(*manager->GetActiveEnemies().front());
    RunSeconds(4);
    Kill(*manager->GetActiveEnemies().front());
    RunSeconds(1);
    // Five seconds have been played, yet level time stays at the stop row's 1.
    EXPECT_NEAR(time.LevelTime(), 1, 0.1f);
    EXPECT_THAT(signals->heard, Not(Contains("end")));

    Kill(*manager->GetActiveEnemies().front());
    // From 1 the released clock passes 2 in these 1.1 s, which lets the fox row fire.
    RunSeconds(1.1f);
    EXPECT_EQ(manager->GetCountOfEnemyType(EnemyType::Monster_Fox), 1);
    manager->DeSpawnAllEnemies();
    RunFrames(2);
    EXPECT_EQ(std::ranges::count(signals->heard, "end"), 1);
}

TEST_F(Timetable, AStoppedClockResumesWhenNobodyIsLeftAndNobodyIsToCome) {
    manager->TimeToNaturalDeath = 1;
    StartWaves(
        R"([{"Name": "Event_StartTime"}, {"MinimumCount": 3}, {"Name": "Event_KillAll"}, {"Name": "Event_StopTime"},
                   {"ShapeType": "CircleRnd", "SpawnInterval": 3, "Duration": 3.5, "DisappearanceMode": "Die"}])");
    // Nobody is alive now, but the last row still has an enemy due at 3 s, so the clock must stay
    // stopped. That one lives for 1 s, to about 4: the check at 3.8 s finds a pause, the one at
    // 4.3 s none. A further enemy at 6 s would lie beyond the duration of 3.5.
    RunSeconds(2);
    EXPECT_EQ(Alive(), 0);
    EXPECT_TRUE(time.PauseLevelTime);
    RunSeconds(1.8f);
    EXPECT_TRUE(time.PauseLevelTime);
    RunSeconds(0.5f);
    EXPECT_FALSE(time.PauseLevelTime);
    EXPECT_THAT(signals->heard, testing::ElementsAre("start ", "end"));
}

TEST_F(Timetable, AnUnfinishedEventDoesNotCarryIntoTheNextRun) {
    StartWaves(R"([{"Name": "Event_StartTime"}, {"MinimumCount": 9}, {"Name": "Event_StopTime"}])");
    manager->Initialize();
    StartWaves(R"([{"MinimumCount": 2}, {"Name": "Event_StopTime"}])");
    EXPECT_TRUE(time.PauseLevelTime);
    // One kill is enough here; a count left over from the nine of the abandoned event would keep
    // the clock stopped.
    Kill(*manager->GetActiveEnemies().front());
    EXPECT_FALSE(time.PauseLevelTime);
}

TEST_F(Timetable, ATriggerBringsAllItsRowsEachTimeThePlayerWalksIn) {
    manager->TriggersParent = CreateObject("Triggers");
    AddBox("Gate", manager->TriggersParent, {10, 0}, {4, 4}, /*isTrigger=*/true).Add<EnemySpawningTrigger>();
    StartWaves(
        R"([{"Time": -1, "Trigger": "Gate", "MinimumCount": 1}, {"Time": -1, "Trigger": "Gate", "MinimumCount": 2},
                   {"Time": -1, "Trigger": "Elsewhere", "MinimumCount": 50}])");
    // The companion stands inside the gate throughout, so the 0 expected at the first position
    // also shows that it does not set the trigger off.
    AddCharacter("Companion", {10, 1.5f});
    // Both gate rows fire on entry, 1 + 2 = 3. Moving from 10 to 11 stays inside and adds nothing;
    // leaving and coming back adds 3 more.
    for (const auto& [x, expected] : {std::pair(0, 0), {10, 3}, {11, 3}, {0, 3}, {10, 6}}) {
        player->Host().SetPosition2D({x, 0});
        RunSeconds(0.1f);
        EXPECT_EQ(Alive(), expected) << "at " << x;
    }
}

} // namespace
} // namespace Game
