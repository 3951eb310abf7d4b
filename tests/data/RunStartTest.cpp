#include "GameTest.h"
#include "data/GameDataManager.h"
#include "flow/meta/StageManager.h"

namespace Game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using RunStartTest = GameTest;

TEST_F(RunStartTest, ARunPlaysByTheBackEndsDocuments) {
    session.EditBackend("GameData/stages.json", "StageSetup.0.data.0.LevelDataRef", 1.9);
    EditDatabase("LevelData.1.sheetName", R"("Second")");
    EditDatabase("CharacterData.0.Data.0.Health", "321");
    SetAttribute("DiscordServerURL", "https://chat.invalid/");
    StartRun();

    EXPECT_EQ(GameDataManager::Instance()->GameDataInstance().LevelData.sheetName, "Second");
    EXPECT_EQ(GameDataManager::Instance()->DiscordServerURL, "https://chat.invalid/");
    EXPECT_EQ(State("player.maxHealth"), Json(321));
}

TEST_F(RunStartTest, AStageSetupWithoutRowsGetsThreeBuiltInStages) {
    session.EditBackend("GameData/stages.json", "StageSetup.0.data", Json::Parse("[]"));
    StartRun();

    const std::vector<StageConfig>& stages = StageManager::Instance()->CurrentStageSetup->data;
    EXPECT_THAT(stages,
                ElementsAre(Field(&StageConfig::Illustration, "desert"), Field(&StageConfig::Illustration, "town"),
                            Field(&StageConfig::Illustration, "canyon")));
    EXPECT_EQ(ToJson(stages.at(0)), Json::Parse(R"({"Name": "Level000", "MapRef": 0, "EnemySpeedFactor": 1,
        "EnemyHealthFactor": 1, "EnemyAttackFactor": 1, "EnemySpriteMode": "Normal", "LevelDataRef": 0,
        "Illustration": "desert"})"));
    EXPECT_EQ(stages.at(2).LevelDataRef, 2);
    EXPECT_EQ(GameDataManager::Instance()->GameDataInstance().LevelData.sheetName, "Desert");
}

TEST_F(RunStartTest, ALoadThatCannotFinishSaysSoAndNamesTheRow) {
    EditDatabase("CameraSettings.0.data", "[]");
    Play(R"(until text "The game data could not be loaded")");
    EXPECT_THAT(console.errors, Contains(HasSubstr("CameraSettings[0].data[0] is missing")));
}

} // namespace
} // namespace Game
