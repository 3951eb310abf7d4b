#include <set>

#include "enemies/ArenaTest.h"
#include "enemies/EnemyExtensions.h"
#include "enemies/waves/SpawnShapes.h"
#include "platform/base/Text.h"
#include "platform/storage/Files.h"

namespace Game {
namespace {

using ShippedLevels = ArenaTest;

struct Database {
    std::vector<Game::LevelData> LevelData;

    JSON_FIELDS(LevelData)
};

bool BringsChest(const EnemyWave& row) {
    return row.IsEliteWave() || row.Name.starts_with("Elite_");
}

Database ReadDatabase() {
    return FromJsonText<Database>(Files::Content().Read("backend/GameData/cindervale.json"));
}

TEST_F(ShippedLevels, EveryRowBringsSomebodyAndEachLevelEndsWithOneBoss) {
    const Database database = ReadDatabase();
    ASSERT_FALSE(database.LevelData.empty());
    for (const LevelData& level : database.LevelData) {
        const EnemyWave& last = *std::ranges::max_element(level.Data, {}, &EnemyWave::Time);
        for (const EnemyWave& row : level.Data) {
            SCOPED_TRACE(fmt::format("{}, {} at {}", level.sheetName, row.Name, row.Time));
            const bool isBoss = EnemyExtensions::IsBoss(ParseEnum<EnemyType>(row.Name).value_or(EnemyType::None));
            EXPECT_EQ(isBoss, &row == &last);
            if (isBoss || Contains(row.Name, "Event_"))
                continue;
            manager->SpawnEnemyWave(row);
            EXPECT_GT(Alive(), 0);
            EXPECT_THAT(std::exchange(console.errors, {}), testing::IsEmpty());
            manager->StopAllRoutines();
            manager->DeSpawnAllEnemies();
        }
    }
}

TEST_F(ShippedLevels, UseEveryKindShapeStrategyAndEvent) {
    std::set<std::string> unused{"TargetPlayerStrategy",
                                 "TargetClosestCharacterStrategy",
                                 "TargetCharacterWithLessHealthStrategy",
                                 "TargetCharacterWithMostHealthStrategy",
                                 "MoveToDirection",
                                 "MoveToDirectionWavy",
                                 "MoveToTheRight",
                                 "MoveToTheLeft",
                                 "MoveToTheTop",
                                 "MoveToTheBottom"};
    for (const char* event :
         {"Warning", "StartTime", "StopTime", "KillAll", "FireCircle", "RemoveFireCircle", "Banter"})
        unused.insert(fmt::format("Event_{}", event));
    for (const EnemyType kind : EnumValues<EnemyType>())
        unused.insert(EnumName(kind));
    for (const SpawnShapeType shape : EnumValues<SpawnShapeType>())
        unused.insert(EnumName(shape));

    for (const LevelData& level : ReadDatabase().LevelData)
        for (const EnemyWave& row : level.Data)
            for (const std::string& word : {row.Name, row.ShapeType, row.AttackStrategy})
                unused.erase(word);
    EXPECT_THAT(unused, testing::ElementsAre("None"));
}

TEST_F(ShippedLevels, LastFifteenMinutesWithNewsEveryMinuteAndAChestEveryThree) {
    for (const LevelData& level : ReadDatabase().LevelData) {
        int lastArrival = 0, lastElite = 0;
        for (const EnemyWave& row : level.Data) {
            if (row.Time < 0 || Contains(row.Name, "Event_"))
                continue;
            SCOPED_TRACE(fmt::format("{}, {} at {}", level.sheetName, row.Name, row.Time));
            EXPECT_LE(row.Time - std::exchange(lastArrival, row.Time), 60);
            EXPECT_LE(row.Time - lastElite, 180);
            if (BringsChest(row))
                lastElite = row.Time;
        }
        EXPECT_EQ(lastArrival, 900);
    }
}

// A place off the map brings nobody, and a row that is placed from the player is off it when he stands at the edge.
TEST_F(ShippedLevels, ElitesAndBossesOfBoundedMapsComeWhereverThePlayerStands) {
    const Database database = ReadDatabase();
    for (const auto& [index, map] : {std::pair(1, "town"), std::pair(2, "canyon")}) {
        const Json size = Json::Parse(Files::Content().Read(fmt::format("config/maps/{}.json", map)))["size"];
        for (const EnemyWave& row : database.LevelData.at(index).Data) {
            if (!BringsChest(row) && &row != &database.LevelData[index].Data.back())
                continue;
            SCOPED_TRACE(fmt::format("{}, {} at {}", map, row.Name, row.Time));
            EXPECT_EQ(row.PositionMode, "Absolute");
            EXPECT_LT(std::abs(row.OriginX) + row.Radius, size[0].AsNumber() / 2);
            EXPECT_LT(std::abs(row.OriginY) + row.Radius, size[1].AsNumber() / 2);
        }
    }
}

} // namespace
} // namespace Game
