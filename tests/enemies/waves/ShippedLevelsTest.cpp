#include <set>

#include "app/templates/MapTemplates.h"
#include "core/Layers.h"
#include "enemies/ArenaTest.h"
#include "enemies/EnemyExtensions.h"
#include "enemies/waves/SpawnShapes.h"
#include "enemies/world/MapManager.h"
#include "enemies/world/ScriptableLevelConfig.h"
#include "platform/base/Text.h"
#include "platform/hosted/ChatScript.h"
#include "platform/physics/Physics.h"
#include "platform/storage/Files.h"

namespace Game {
namespace {

class ShippedLevels : public ArenaTest {
protected:
    // Builds the map of that index with its buildings, and gives its spawning limits to the arena's map manager,
    // which the spawner asks.
    SceneObject& Enter(int mapIndex) {
        auto config = Files::LoadContent<ScriptableLevelConfig>("config/levels.json");
        AddMapTemplates(config);
        SceneObject& map = Instantiate(config.Maps.at(mapIndex));
        const MapManager& bounded = *map.Get<MapManager>();
        MapManager::Instance()->LimitSpawningX = bounded.LimitSpawningX;
        MapManager::Instance()->LimitSpawningY = bounded.LimitSpawningY;
        RunFrames(1);
        return map;
    }

    static bool IsOnFoot(Vec2 place) { return !Physics::OverlapCircle(place, 0.6f, Layers::Obstacles); }

    // How far from the middle a player can walk: to the fence, a little beyond the spawning limits.
    static Vec2 Reach(const MapManager& map) { return {map.LimitSpawningX.y + 1.5f, map.LimitSpawningY.y + 1.5f}; }

    // Every place of the map a player can stand on, a stride apart.
    static std::vector<Vec2> PlacesOnFoot(const MapManager& map, float stride) {
        const Vec2 reach = Reach(map);
        std::vector<Vec2> places;
        for (float x = -reach.x + 0.6f; x <= reach.x; x += stride)
            for (float y = -reach.y + 0.6f; y <= reach.y; y += stride)
                if (IsOnFoot({x, y}))
                    places.emplace_back(x, y);
        return places;
    }

    static constexpr Vec2 Nowhere{1e6f};

    // Spawns the row once with the player at each place, and gives where its one enemy came each time.
    std::vector<Vec2> WhereOneComes(const EnemyWave& row, const std::vector<Vec2>& playerPlaces) {
        std::vector<Vec2> comes;
        for (const Vec2 place : playerPlaces) {
            player->Host().SetPosition2D(place);
            manager->SpawnEnemyWave(row);
            comes.push_back(Alive() == 1 ? Positions()[0] : Nowhere);
            manager->DeSpawnAllEnemies();
            RunFrames(1);
        }
        return comes;
    }
};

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

// What a warning announces is on the screen of a phone held upright within four seconds, and what a line names within
// two, wherever the player stands: the rows that fire with them come from just beyond the edge.
TEST_F(ShippedLevels, WhatIsAnnouncedIsSeenAroundThePlayerSoonAfter) {
    AddCharacter("Companion", {60, 60}); // she has wandered off
    const Database database = ReadDatabase();
    const auto inSight = [this] {
        int count = 0;
        for (const EnemyBase* enemy : manager->GetActiveEnemies())
            count += std::abs(enemy->Pos().x) < 10 && std::abs(enemy->Pos().y) < 18;
        return count;
    };
    std::vector<std::pair<int, const EnemyWave*>> announcements;
    for (int stage = 0; stage < std::ssize(database.LevelData); ++stage)
        for (const EnemyWave& row : database.LevelData[stage].Data)
            if ((row.Name == "Event_Warning" && row.Time < 899) || Contains(row.Description, "Crows."))
                announcements.emplace_back(stage, &row);
    EXPECT_EQ(announcements.size(), 10);

    for (const auto& [stage, announcement] : announcements) {
        SCOPED_TRACE(fmt::format("{} at {}", announcement->Description, announcement->Time));
        for (const EnemyWave& row : database.LevelData[stage].Data)
            if (!Contains(row.Name, "Event_") && std::abs(row.Time - announcement->Time) <= 2)
                manager->SpawnEnemyWave(row);
        RunSeconds(announcement->Name == "Event_Warning" ? 4 : 2);
        EXPECT_GE(inSight(), 5);
        manager->StopAllRoutines();
        manager->DeSpawnAllEnemies();
    }
}

// A line for the language model is a sentence of the stage's own, and the written lines that stand in for it match.
TEST_F(ShippedLevels, EveryStageAnnouncesItsEliteAndItsBossInItsOwnWords) {
    Platform::ChatScript::Lines lines;
    const Json comments = Json::Parse(Files::Content().Read("text/scripted-comments.json"));
    for (const Json& entry : comments["comments"])
        lines[entry["key"].AsText()] = FromJson<std::vector<std::string>>(entry["values"]);
    Platform::ChatScript script(Files::LoadContent<Platform::ChatScript::Rules>("text/scripted-chat.json"), lines, 1);

    std::set<std::string> said;
    for (const LevelData& level : ReadDatabase().LevelData)
        for (const EnemyWave& row : level.Data) {
            if (row.ExtraMode != "LLM")
                continue;
            SCOPED_TRACE(fmt::format("{}, {} at {}", level.sheetName, row.Description, row.Time));
            EXPECT_EQ(std::string(Trim(row.Description)) + " ", row.Description); // the report of the fight follows it
            EXPECT_TRUE(said.insert(row.Description).second);
            const auto& fitting = lines.at(row.Time > 870 ? "boss-near" : "elite");
            EXPECT_THAT(fitting, testing::Contains(script.Answer(row.Description)));
        }
    EXPECT_EQ(said.size(), 9);
}

// An elite carries a chest, so each comes at the one place its row names wherever the player stands, inside the
// map's spawning limits and off its buildings. A boss row is placed from its origin, which is on the map.
TEST_F(ShippedLevels, ElitesAndBossesOfBoundedMapsComeWhereverThePlayerStands) {
    const Database database = ReadDatabase();
    for (const int index : {1, 2}) {
        SceneObject& map = Enter(index);
        const MapManager& bounded = *map.Get<MapManager>();
        const std::vector<Vec2> playerPlaces = PlacesOnFoot(bounded, 3);
        ASSERT_GT(playerPlaces.size(), 200);
        const std::vector<EnemyWave>& rows = database.LevelData.at(index).Data;
        int elites = 0;
        for (const EnemyWave& row : rows) {
            SCOPED_TRACE(fmt::format("{}, {} at {}", map.name, row.Name, row.Time));
            if (&row == &rows.back()) {
                EXPECT_EQ(row.PositionMode, "Absolute");
                EXPECT_TRUE(bounded.IsInLimit({row.OriginX + row.Radius, row.OriginY, 0}));
                continue;
            }
            if (!BringsChest(row))
                continue;
            ++elites;
            const std::vector<Vec2> comes = WhereOneComes(row, playerPlaces);
            EXPECT_EQ(std::ranges::count(comes, Nowhere), 0);
            const Vec2 place = comes.front();
            EXPECT_EQ(std::ranges::count_if(comes, [&](Vec2 at) { return Distance(at, place) < 0.01f; }),
                      std::ssize(comes));
        }
        EXPECT_GE(elites, 7);
        Destroy(map);
        RunFrames(1);
    }
}

// Old Amos is placed in the town wherever the player stands, off its buildings and on its side of the fence, and he
// walks onto the screen of a phone held upright soon after his line even to a player who hides in a corner.
TEST_F(ShippedLevels, OldAmosComesToTheTownWhereverThePlayerStands) {
    const MapManager& town = *Enter(1).Get<MapManager>();
    const Database database = ReadDatabase();
    const std::vector<EnemyWave>& rows = database.LevelData.at(1).Data;
    const auto amos = std::ranges::find_if(
        rows, [](const EnemyWave& row) { return row.Name == "Boss_ProspectorWraith" && row.IsEliteWave(); });
    ASSERT_NE(amos, rows.end());
    const auto line =
        std::ranges::find_if(rows, [](const EnemyWave& row) { return Contains(row.Description, "Old Amos"); });
    ASSERT_NE(line, rows.end());

    const std::vector<Vec2> playerPlaces = PlacesOnFoot(town, 2);
    EXPECT_GT(playerPlaces.size(), 1000);
    const std::vector<Vec2> comes = WhereOneComes(*amos, playerPlaces);
    EXPECT_EQ(std::ranges::count(comes, Nowhere), 0);

    const Vec2 reach = Reach(town);
    const float soonAfterHisLine = static_cast<float>(line->Time - amos->Time) + 10;
    const Vec2 screen(10, 17.8f); // half of what a 9:16 screen shows of the ground
    for (const Vec2 corner : {Vec2(1, 1), Vec2(-1, 1), Vec2(1, -1), Vec2(-1, -1)}) {
        const Vec2 hiding = corner * (reach - 0.7f);
        SCOPED_TRACE(fmt::format("the player hiding at ({}, {})", hiding.x, hiding.y));
        ASSERT_TRUE(IsOnFoot(hiding));
        player->Host().SetPosition2D(hiding);
        manager->SpawnEnemyWave(*amos);
        ASSERT_EQ(Alive(), 1);
        const Vec2 camera = ToVec2(town.ClampCameraPosition(ToVec3(hiding)));
        EXPECT_TRUE(RunUntil(
            [&] {
                const Vec2 away = glm::abs(ToVec2(manager->GetActiveEnemies()[0]->Pos()) - camera);
                return away.x < screen.x && away.y < screen.y;
            },
            soonAfterHisLine));
        manager->DeSpawnAllEnemies();
        RunFrames(1);
    }
}

} // namespace
} // namespace Game
