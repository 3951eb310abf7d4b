// The rows that need the whole game around them: its banner, camera, effects, companion and bosses.

#include "GameTest.h"
#include "combat/characters/PlayerManager.h"
#include "enemies/EnemyManager.h"
#include "enemies/waves/LevelManager.h"
#include "platform/audio/AudioService.h"

namespace Game {
namespace {

using StagedRows = GameTest;

// The warning is seen, not heard.
TEST_F(StagedRows, WarningsAndBanterShowTheirTextForAWhile) {
    SetAttribute("UsePredefinedBanters", "1");
    // The fire circle is lit at 8 and removed at 9, so the last wait of the script below also
    // proves that rows after the banter still run.
    SetWaves(R"([{"Time": 3, "Name": "Event_Warning", "Duration": 2, "Description": "TUMBLEWEED"},
                 {"Time": 8, "Name": "Event_Banter", "Duration": 3, "Description": "Only a bush."},
                 {"Time": 8, "Name": "Event_FireCircle"}, {"Time": 9, "Name": "Event_RemoveFireCircle"}])");
    // The 1000 points added after the start meet this threshold exactly. Both edits come before
    // StartRun, so that the run begins with them.
    EditDatabase("LevelingData.0.Data", R"([{"Level": 0, "XpToCollect": 1000}])");
    StartRun();
    PlayerManager::Instance()->AddXp(1000); // the companion keeps quiet until the first card is chosen
    Play("bot 2 still");
    Play(R"(until text "TUMBLEWEED" 5
            until gone "TUMBLEWEED" 4
            until text "Only a bush." 6
            until log "Event_RemoveFireCircle" 3)");
    EXPECT_THAT(console.errors, testing::IsEmpty());
    EXPECT_EQ(Engine::Get<AudioService>().PlayCount("sfx/Warning"), 0);
}

TEST_F(StagedRows, ABossClearsTheFieldAndEndsEveryOtherRow) {
    // The first row would bring foxes every half second for a minute, and the last is due after
    // the boss, so the boss has both a running row and a waiting one to end.
    SetWaves(R"([{"Time": 0, "Name": "Monster_Fox", "ShapeType": "CircleRnd", "InitialCount": 9, "SpawnInterval": 0.5,
                  "Duration": 60, "EnemyHealth": 9, "AttackStrategy": "TargetPlayerStrategy"},
                 {"Time": 4, "Name": "Boss_Bull", "ShapeType": "Single", "MinimumCount": 1, "EnemyHealth": 9000, "EnemySize": 1},
                 {"Time": 6, "Name": "Monster_Fox", "ShapeType": "Circle", "Radius": 30, "EnemyHealth": 9,
                  "AttackStrategy": "TargetPlayerStrategy"}])");
    EditDatabase("LevelingData.0.Data", R"([{"Level": 0, "XpToCollect": 1000}])");
    StartRun();
    Play("bot 2 still"); // past the first level-up
    const EnemyManager& enemies = *EnemyManager::Instance();
    // Foxes must have been on the field first, or the zero below would prove nothing.
    ASSERT_TRUE(RunUntil([&] { return enemies.GetActiveEnemiesAmount() > 0; }));
    ASSERT_TRUE(RunUntil([&] { return !enemies.GetBossPosition({}, 100).empty(); }, 15));
    // The boss is present by now, so this count leaves it out, and a repeat of the fox row would
    // show up here.
    EXPECT_EQ(enemies.GetActiveEnemiesAmount(), 0);
    // The final wave is the one with the latest time, not the boss row at 4.
    EXPECT_EQ(LevelManager::Instance()->GetFinalWave().Time, 6);
}

} // namespace
} // namespace Game
