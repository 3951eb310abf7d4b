// A hosted level that asks for more enemies than the game can move in a frame: the run plays on with the most that the
// field holds, and one error names the row that met the bound.

#include "GameTest.h"
#include "data/GameDataManager.h"
#include "enemies/EnemyBase.h"
#include "enemies/EnemyManager.h"
#include "enemies/waves/EnemySpawnerService.h"
#include "enemies/waves/LevelManager.h"
#include "enemies/waves/SpawnSpacing.h"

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

// A harmless, slow crowd that asks for more than the field holds, and fills each place that comes free at once.
std::string SlowCrowd(int count, std::string_view extraMode = "") {
    return fmt::format(
        R"({{"Time": 0, "Name": "Monster_Coyote", "ShapeType": "CircleRnd", "InitialCount": {}, "SpawnInterval": 0,
                          "Duration": 60, "Radius": 23, "EnemySize": 1, "EnemyHealth": 14, "EnemySpeed": 0.3,
                          "ExtraMode": "{}", "AttackStrategy": "TargetClosestCharacterStrategy",
                          "DisappearanceMode": "Teleport"}})",
        count, extraMode);
}

// The first stage's own, but for its time, its size and its health.
std::string Bull(int time, float radius = 0.4f) {
    return fmt::format(R"({{"Time": {}, "Name": "Boss_Bull", "ShapeType": "Circle", "PositionMode": "Absolute",
                          "Radius": {}, "EnemySize": 1, "EnemyHealth": 100, "EnemySpeed": 3.15, "EnemyDamage": 52,
                          "AttackStrategy": "TargetPlayerStrategy", "DisappearanceMode": "NeverDie"}})",
                       time, radius);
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

// The bound is against swollen rows: a full crowd keeps neither an elite, nor its chest, nor the boss away, and the
// boss's kill still wins the stage.
TEST_F(SwollenRows, AFullCrowdKeepsNoEliteAndNoBossAway) {
    // An elite kind, and a kind that its row makes elite.
    const auto elite = [](const char* kind, const char* extraMode) {
        return fmt::format(R"({{"Time": 2, "Name": "{}", "ExtraMode": "{}", "ShapeType": "Circle", "Radius": 0.5,
                                "IntervalDistance": 3, "PositionMode": "Absolute", "OriginX": 5.5, "OriginY": 6, "EnemySize": 1,
                                "EnemyHealth": 1, "EnemySpeed": 0.3,
                                "AttackStrategy": "TargetPlayerStrategy", "DisappearanceMode": "NeverDie"}})",
                           kind, extraMode);
    };
    SetWaves(fmt::format("[{}, {}, {}, {}, {}]", SlowCrowd(1200), elite("Elite_Cougar", ""),
                         elite("Monster_Coyote", "Elite"), Bull(4), LastRow));
    StartRun();
    EnemyManager& enemies = *EnemyManager::Instance();
    ASSERT_TRUE(RunUntil([&] { return enemies.GetActiveEnemiesAmount() == Most; }, 1.9f));
    ASSERT_TRUE(RunUntil([&] { return enemies.GetActiveElitesAmount() == 2; }, 1));
    EXPECT_EQ(enemies.GetCountOfEnemyType(EnemyType::Elite_Cougar), 1);
    EXPECT_EQ(enemies.GetActiveEnemiesAmount(), Most + 2);
    Play("until state bossHealth > 0 10");
    EXPECT_EQ(enemies.GetActiveEnemiesAmount(), 0);
    Play("bot 120\nexpect text \"Victory\"");
    EXPECT_THAT(console.errors, ElementsAre(HasSubstr("Data[0] asks for 1200 enemies; it gets 1000")));
}

// Rows that call themselves elite, or a boss row of many, cannot swell the field: elites and bosses have room of their
// own, and no more.
TEST_F(SwollenRows, ElitesAndBossesHaveRoomOfTheirOwnAndNoMore) {
    constexpr int MostElites = EnemySpawnerService::MostElitesOnTheField;
    constexpr int MostBosses = EnemySpawnerService::MostBossesOnTheField;
    SetWaves(fmt::format("[{}, {}, {}, {}]", SlowCrowd(8000), SlowCrowd(8000, "Elite"), Bull(3, 10), LastRow));
    StartRun();
    EnemyManager& enemies = *EnemyManager::Instance();
    ASSERT_TRUE(RunUntil([&] { return enemies.GetActiveEnemiesAmount() == Most + MostElites; }, 2.9f));
    EXPECT_EQ(enemies.GetActiveElitesAmount(), MostElites);
    Play("until state bossHealth > 0 10");
    EXPECT_THAT(console.errors,
                ElementsAre(fmt::format("LevelData[0].Data[0] asks for 8000 enemies; it gets {0}, as the field holds "
                                        "{0} at most",
                                        Most),
                            fmt::format("LevelData[0].Data[1] asks for 8000 elites; it gets {0}, as the field holds "
                                        "{0} at most",
                                        MostElites),
                            fmt::format("LevelData[0].Data[2] asks for 31 bosses; it gets {0}, as the field holds "
                                        "{0} at most",
                                        MostBosses)));
}

// A crowd that the bound lets through, laid on one spot: bodies on one another cost the physics a contact for each
// pair, so that a second of play took tens. Those that find the spot taken stand around it, each in a place of its own.
class PiledRows : public SwollenRows, public testing::WithParamInterface<std::string> {};

TEST_P(PiledRows, StandAroundTheSpotAndNotOnIt) {
    SetWaves(fmt::format("[{}, {}]", GetParam(), LastRow));
    StartRun();
    const EnemyManager& enemies = *EnemyManager::Instance();
    ASSERT_TRUE(RunUntil([&] { return enemies.GetActiveEnemiesAmount() > 0; }));
    EXPECT_GT(enemies.GetActiveEnemiesAmount(), Most * 9 / 10);
    // Where a crowd that does not pile stands at most a few within half a body of any one.
    const std::vector<EnemyBase*> crowd = enemies.GetActiveEnemies();
    std::size_t densest = 0;
    for (const EnemyBase* enemy : crowd)
        densest = std::max(densest, static_cast<std::size_t>(std::ranges::count_if(crowd, [&](const EnemyBase* other) {
                               return Distance(ToVec2(other->Pos()), ToVec2(enemy->Pos())) < 0.5f;
                           })));
    EXPECT_LE(densest, SpawnSpacing::MostInASquare);
}

std::string Row(std::string_view columns) {
    return fmt::format(R"({{"Time": 0, "Name": "Monster_Coyote", {}, "EnemySize": 1, "EnemyHealth": 14,
                            "EnemySpeed": 2.9, "EnemyDamage": 5, "AttackStrategy": "TargetClosestCharacterStrategy",
                            "DisappearanceMode": "Teleport"}})",
                       columns);
}

INSTANTIATE_TEST_SUITE_P(
    OneSpot, PiledRows,
    testing::Values(
        Row(R"("ShapeType": "Single", "MinimumCount": 1000, "PositionMode": "AbsoluteX", "OriginX": 5, "OriginY": 10)"),
        Row(R"("ShapeType": "PlainRectangle", "InitialCount": 1000, "Width": 50, "Height": 20,
               "IntervalDistance": 0.001, "OriginY": 10)"),
        Row(R"("ShapeType": "Circle", "Radius": 0.01, "IntervalDistance": 0.00001, "OriginY": 10)"),
        Row(R"("ShapeType": "Single", "MinimumCount": 1000, "Radius": 0.001)"),
        fmt::format("{}", fmt::join(std::vector(1000, Row(R"("ShapeType": "Single", "MinimumCount": 1,
                                                                "PositionMode": "AbsoluteX", "OriginX": 5)")),
                                    ", "))));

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
