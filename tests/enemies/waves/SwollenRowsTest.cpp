// A hosted level that asks for more enemies than the game can move in a frame: the run plays on with the most that the
// field holds, and one error names the row that met the bound.

#include "GameTest.h"
#include "data/GameDataManager.h"
#include "enemies/EnemyManager.h"
#include "enemies/waves/EnemySpawnerService.h"
#include "enemies/waves/LevelManager.h"

namespace Game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int Most = EnemySpawnerService::MostEnemiesOnTheField;

std::string Coyotes(int count) {
    return fmt::format(
        R"({{"Time": 0, "Name": "Monster_Coyote", "ShapeType": "Single", "MinimumCount": {}, "Radius": 23,
                          "EnemySize": 1, "EnemyHealth": 14, "EnemySpeed": 2.9, "EnemyDamage": 5,
                          "AttackStrategy": "TargetClosestCharacterStrategy", "DisappearanceMode": "Teleport"}})",
        count);
}

// Keeps the level going past the first five seconds.
const char* const LastRow = R"({"Time": 600, "Name": "Event_Banter", "Duration": 1, "Description": "That was all."})";

class SwollenRows : public GameTest {
protected:
    // Plays a second with the rows, which fire at once, and expects one error, that ends with `error`.
    void ExpectPlayWithAFullField(const std::string& rows, const std::string& error) {
        SetWaves(fmt::format("[{}, {}]", rows, LastRow));
        StartRun();
        const EnemyManager& enemies = *EnemyManager::Instance();
        ASSERT_TRUE(RunUntil([&] { return enemies.GetActiveEnemiesAmount() > 0; }));
        ASSERT_LE(enemies.GetActiveEnemiesAmount(), Most);
        EXPECT_GT(enemies.GetActiveEnemiesAmount(), Most * 9 / 10);
        Play("bot 1");
        EXPECT_GE(State("levelTime").AsNumber(), 1);
        EXPECT_THAT(console.errors,
                    ElementsAre(HasSubstr(fmt::format("{}, as the field holds {} at most", error, Most))));
    }
};

TEST_F(SwollenRows, OneRowOfEightThousand) {
    ExpectPlayWithAFullField(Coyotes(8000),
                             fmt::format("LevelData[0].Data[0] asks for 8000 enemies; it gets {}", Most));
}

TEST_F(SwollenRows, EightThousandRowsOfOneAtOnce) {
    std::vector<std::string> rows(8000, Coyotes(1));
    ExpectPlayWithAFullField(fmt::format("{}", fmt::join(rows, ", ")), "asks for 1 enemies; it gets 0");
    EXPECT_THAT(console.errors.at(0), testing::StartsWith("LevelData[0].Data["));
}

TEST_F(SwollenRows, ALevelKeepsItsFirstRowsAndNoMore) {
    std::vector<std::string> rows(LevelData::MostRows, R"({"Time": 30, "Name": "Event_Nothing"})");
    rows.push_back(LastRow);
    SetWaves(fmt::format("[{}]", fmt::join(rows, ", ")));
    StartRun();
    EXPECT_EQ(GameDataManager::Instance()->GameDataInstance().LevelData.Data.size(), LevelData::MostRows);
    EXPECT_EQ(LevelManager::Instance()->GetFinalWave().Time, 30);
    EXPECT_THAT(console.errors, ElementsAre(fmt::format("LevelData[0].Data holds {} rows; the level keeps the first {}",
                                                        LevelData::MostRows + 1, LevelData::MostRows)));
}

} // namespace
} // namespace Game
