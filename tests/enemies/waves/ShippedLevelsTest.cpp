#include "enemies/ArenaTest.h"
#include "enemies/EnemyExtensions.h"
#include "platform/base/Text.h"
#include "platform/storage/Files.h"

namespace Game {
namespace {

using ShippedLevels = ArenaTest;

struct Database {
    std::vector<Game::LevelData> LevelData;

    JSON_FIELDS(LevelData)
};

TEST_F(ShippedLevels, EveryRowBringsSomebodyAndEachLevelEndsWithOneBoss) {
    const auto database = FromJsonText<Database>(Files::Content().Read("backend/GameData/cindervale.json"));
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

} // namespace
} // namespace Game
