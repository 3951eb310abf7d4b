#include "GameTest.h"
#include "combat/characters/PlayerManager.h"
#include "core/save/SaveService.h"
#include "data/GameDataLoader.h"
#include "data/GameDataManager.h"
#include "data/ShippedData.h"
#include "enemies/EnemyManager.h"
#include "flow/GameManager.h"
#include "flow/GameProgression.h"
#include "flow/meta/StageManager.h"
#include "platform/hosted/NotificationCenter.h"
#include "platform/storage/Files.h"
#include "platform/storage/PreferenceStore.h"
#include "playtest/Eyes.h"
#include "playtest/JsonPath.h"

namespace Game {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;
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

// A stage's LevelDataRef is an index into the database that the run loads, however many levels the shipped one has.
TEST_F(RunStartTest, AStagePlaysTheHostedLevelThatItNames) {
    Json fourth = Json::Parse(ShippedData::Read("cindervale"))["LevelData"][0];
    fourth.Set("sheetName", "Fourth");
    EditDatabase("LevelData.+", fourth.Dump());
    session.EditBackend("GameData/stages.json", "StageSetup.0.data.0.LevelDataRef", 3);
    StartRun();

    EXPECT_EQ(GameDataManager::Instance()->GameDataInstance().LevelData.sheetName, "Fourth");
    EXPECT_THAT(console.warnings, IsEmpty());
}

// Hosted data that is well formed but names what is not there, or lacks what a run is made of, gives way to the
// shipped copy as the database loads, with a warning that names the place.
TEST_F(RunStartTest, AHostedDatabaseThatNoRunCanStartOnGivesWayToTheShippedOne) {
    const Json shipped = Json::Parse(ShippedData::Read("cindervale"));
    Json levels = Json::Array();
    levels.Add(shipped["LevelData"][0]).Add(shipped["LevelData"][1]);
    Json attributes = shipped["GameParameters"][0]["data"];
    attributes.Add(Json::Parse(R"({"key": "RevivePrice", "value": "60"})"));
    const struct {
        const char* path;
        Json value;
        const char* fault;
    } cases[] = {
        {"LevelData", levels, "StageSetup[0].data[0].LevelDataRef: LevelData[2] is missing; the list has 2 entries"},
        {"CameraSettings.0.data", Json::Parse("[]"), "CameraSettings[0].data[0] is missing; the list has 0 entries"},
        {"CharacterData.0", Json::Parse("{}"), "CharacterData[0].Data is missing"},
        {"LevelingData.0.Data", Json::Parse("[]"), "LevelingData[0].Data has no rows"},
        {"LevelingData.0", Json::Parse(R"({"sheetName": "XP"})"), "LevelingData[0].Data is missing"},
        {"GameParameters.0.data", attributes, "GameParameters[0].data[23] repeats the key RevivePrice"},
    };
    session.EditBackend("GameData/stages.json", "StageSetup.0.data.0.LevelDataRef", 2); // the last level
    Play("career 1");
    for (const auto& example : cases) {
        SCOPED_TRACE(example.path);
        EditDatabase(example.path, example.value.Dump());
        Play("until scene MainMenu");
        console.warnings.clear();
        Play("press @play\nuntil scene GameScene 10\nbot 1");

        EXPECT_THAT(console.warnings, ElementsAre(HasSubstr("Remote fetch failed: " + std::string(example.fault))));
        EXPECT_EQ(ToJson(*GameDataManager::Instance()->GameDataLoader().loadedData),
                  ToJson(FromJsonText<RootObject>(shipped.Dump())));
        EXPECT_EQ(State("errors"), Json(0));
        EditDatabase(example.path, Playtest::ValueAt(shipped, example.path).Dump());
        Play("press @pause\npress @leave");
    }
}

// A database without attributes serves, also under a variant that no shipped copy backs: its run starts on an empty
// table, and each reader takes its default. Only an empty list of them ends the load, and that is refused above.
TEST_F(RunStartTest, AHostedDatabaseWithoutAttributesStartsItsRunOnTheirDefaults) {
    const Json shipped = Json::Parse(ShippedData::Read("cindervale"));
    Json withoutKey = Json::Object();
    for (std::size_t i = 0; i < shipped.Size(); ++i)
        if (shipped.KeyAt(i) != "GameParameters")
            withoutKey.Set(shipped.KeyAt(i), shipped[i]);
    const struct {
        const char* kind;
        std::optional<Json> attributes;
    } cases[] = {
        {"no key", std::nullopt},
        {"null", Json::Parse("null")},
        {"a sheet without data", Json::Parse(R"([{"sheetName": "Parameters"}])")},
        {"a sheet whose data is null", Json::Parse(R"([{"data": null}])")},
    };
    session.EditBackend("remote-config.json", "source_config_production.configDefinitions.0.dbNames.0", "tuned");
    Play("career 1");
    for (const auto& example : cases) {
        SCOPED_TRACE(example.kind);
        Json document = withoutKey;
        if (example.attributes)
            document.Set("GameParameters", *example.attributes);
        Folder(scratch.PathOf("backend")).Write("GameData/tuned.json", document.Dump());
        Play("until scene MainMenu");
        console.warnings.clear();
        Play("press @play\nuntil scene GameScene 10");

        EXPECT_THAT(console.warnings, ElementsAre(HasSubstr("LoadGameParameters GameParameters data is null")));
        EXPECT_EQ(ToJson(*GameDataManager::Instance()->GameDataLoader().loadedData),
                  ToJson(FromJsonText<RootObject>(document.Dump())));
        const GameProgression& rules = *GameProgression::Instance();
        EXPECT_EQ(std::tie(rules.ReviveCount, rules.ReviveCountdownTime, rules.RevivePrice), std::tuple(0, 0, 0));
        EXPECT_EQ(EnemyManager::Instance()->FrameIntervalEnemyMovement, 1);
        EXPECT_TRUE(GameManager::Instance()->IsShopEnabled);
        EXPECT_EQ(State("errors"), Json(0));
        Play("press @pause\npress @leave");
    }
}

// Where the shipped copies cannot start the run either, the load ends, and says where.
TEST_F(RunStartTest, ALoadThatCannotFinishSaysSoAndNamesTheRow) {
    session.EditConfig("levels.json", "MapFiles", Json::Parse("[]"));
    Play(R"(until text "The game data could not be loaded")");
    EXPECT_THAT(console.errors, ElementsAre(HasSubstr("StageSetup[0].data[0].MapRef: Maps[0] is missing")));
}

// A stage's name is the key of its best time in the save, so a hosted one too long to keep would make every save too
// big to write: the shipped setup serves instead, and the victory and the purchase after it reach the disk.
TEST_F(RunStartTest, AHostedStageNameTooLongToKeepLeavesTheSaveWhole) {
    session.EditBackend("GameData/stages.json", "StageSetup.0.data.0.Name", std::string(2'300'000, 'h'));
    Play("career 2\nuntil scene MainMenu\npress @play\nuntil scene GameScene 10\nbot 2\nkey F1\n"
         "press \"ShowDebugButton\"\npress \"Close\"\npress @debug\npress @debug-win\nuntil text \"Victory\"\n"
         "press @continue\nuntil scene MainMenu\npress @tab-shop\npress @buy-welcome-gift");

    EXPECT_THAT(console.warnings, Contains(AllOf(HasSubstr("so the shipped one serves"),
                                                 HasSubstr("StageSetup[0].data[0].Name is 2300000 bytes long"))));
    EXPECT_EQ(console.Count("that are kept"), 1);
    EXPECT_EQ(StageManager::Instance()->CurrentStageSetup->data.at(0).Name, "level_001");
    const PreferenceStore disk{Files::Data()};
    EXPECT_EQ(ToJson(FromJsonText<PlayerSaveContainer>(disk.GetString(SaveService::SaveDataKey))),
              ToJson(Services::Get<SaveService>().Record()));
    EXPECT_GT(State("soft").AsNumber(), 50); // the gift's and the victory's
    EXPECT_EQ(State("errors"), Json(0));
}

// A run goes on without weapons or pick-ups: a hosted database whose tables of them are empty serves, and the load
// that finds its table empty says so. The run plays on, and what would read the table logs what it misses.
TEST_F(RunStartTest, AHostedDatabaseWithoutWeaponsOrPickUpsStartsItsRun) {
    const struct {
        const char* table;
        const char* error;
    } cases[] = {
        {"CollectibleData", "Failed to download or parse collectibles config: CollectibleData[0] is missing"},
        {"CollectiblesLevelDataArray",
         "Failed to download or parse collectibles level data: CollectiblesLevelDataArray[0] is missing"},
        {"AbilitiesData", "Error loading weapon data: AbilitiesData[0] is missing"},
    };
    const Json shipped = Json::Parse(ShippedData::Read("cindervale"));
    EditDatabase("LevelData.0.sheetName", R"("Hosted")");
    Play("career 1");
    for (const auto& example : cases) {
        SCOPED_TRACE(example.table);
        EditDatabase(example.table, "[]");
        Play("until scene MainMenu");
        console.warnings.clear();
        console.errors.clear();
        Play("press @play\nuntil scene GameScene 10\nbot 1");

        EXPECT_THAT(console.warnings, Not(Contains(HasSubstr("Remote fetch failed"))));
        EXPECT_THAT(console.errors, Contains(HasSubstr(example.error)));
        EXPECT_EQ(GameDataManager::Instance()->GameDataInstance().LevelData.sheetName, "Hosted");
        EditDatabase(example.table, shipped[example.table].Dump());
        Play("press @pause\npress @leave");
    }
}

// A stage that names a map the game lacks, or a level that neither database has, cannot be played: the load of its
// run ends, and the console names the row.
class UnplayableStageTest : public RunStartTest,
                            public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(UnplayableStageTest, EndsTheLoadOfItsRun) {
    const auto& [field, fault] = GetParam();
    session.EditBackend("GameData/stages.json", fmt::format("StageSetup.0.data.0.{}", field), 9);
    Play(R"(until text "The game data could not be loaded")");

    EXPECT_THAT(console.errors, ElementsAre(HasSubstr(fault)));
    EXPECT_EQ(ToJson(StageManager::Instance()->CurrentStageSetup->data.at(0))[field], Json(9));
}

INSTANTIATE_TEST_SUITE_P(Stages, UnplayableStageTest,
                         testing::Values(std::pair("MapRef", "StageSetup[0].data[0].MapRef: Maps[9] is missing"),
                                         std::pair("LevelDataRef", "LevelData[9] is missing; the list has 3 entries")),
                         [](const auto& example) { return std::string(example.param.first); });

// A spreadsheet in another locale, a blank cell, a word: a hosted attribute that the start of a run cannot read as its
// type is refused as the database loads, and the run starts on the shipped copy.
TEST_F(RunStartTest, AHostedAttributeThatIsNotOfItsTypeGivesWayToTheShippedDatabase) {
    const struct {
        const char* key;
        std::optional<const char*> value;
        const char* fault;
    } cases[] = {
        {"PreLevelUpVignetteIntensity", "0,45",
         R"(data[3].value of PreLevelUpVignetteIntensity: expected a number, found "0,45")"},
        {"ReviveCountdownTime", "", R"(data[5].value of ReviveCountdownTime: expected a number, found "")"},
        {"RevivePrice", "nan", R"(data[7].value of RevivePrice: expected a number, found "nan")"},
        {"ReviveCount", "1e400", R"(data[6].value of ReviveCount: expected a number, found "1e400")"},
        {"PreLevelUpVFXDuration", "1e39", // beyond a float
         R"(data[4].value of PreLevelUpVFXDuration: expected a number, found "1e39")"},
        {"FrameIntervalEnemyMovement", "abc",
         R"(data[11].value of FrameIntervalEnemyMovement: expected a whole number, found "abc")"},
        {"TimeToNaturalDeath", "50.5", R"(data[9].value of TimeToNaturalDeath: expected a whole number, found "50.5")"},
        {"UseBanterServiceLLM", "3000000000",
         R"(data[12].value of UseBanterServiceLLM: expected a whole number, found "3000000000")"},
        {"DoOpenAICOChat", std::nullopt, "data[1].value of DoOpenAICOChat: expected a whole number, found null"},
        {"ShopEnabled", "yes", R"(data[2].value of ShopEnabled: expected true or false, found "yes")"},
    };
    Play("career 1");
    for (const auto& example : cases) {
        SCOPED_TRACE(example.key);
        const std::string cell = fmt::format("GameParameters.0.data.key={}.value", example.key);
        const Json shipped = Playtest::ValueAt(Json::Parse(ShippedData::Read("cindervale")), cell);
        EditDatabase(cell, example.value ? Json(*example.value).Dump() : "null");
        Play("until scene MainMenu");
        console.warnings.clear();
        Play("press @play\nuntil scene GameScene 10\nbot 1");

        EXPECT_THAT(console.warnings,
                    ElementsAre(AllOf(HasSubstr("Remote fetch failed: GameParameters[0]."), HasSubstr(example.fault))));
        EXPECT_EQ(Playtest::ValueAt(ToJson(*GameDataManager::Instance()->GameDataLoader().loadedData), cell), shipped);
        EXPECT_EQ(State("errors"), Json(0));
        EditDatabase(cell, shipped.Dump());
        Play("press @pause\npress @leave");
    }

    // Read by nobody, so a reader that came later would decide.
    EditDatabase("GameParameters.0.data.+", R"({"key": "LevelUpJingle", "value": "0,5"})");
    Play("until scene MainMenu");
    console.warnings.clear();
    Play("press @play\nuntil scene GameScene 10");
    EXPECT_THAT(console.warnings, IsEmpty());
    EXPECT_THAT(console.lines, Contains(HasSubstr("_gameAttributes.data.Add(LevelUpJingle, 0,5);")));
}

// An attribute that is read after the start, by a reader that does without it, goes to that reader as it stands: the
// reader logs the conversion error and goes on, and the rest of the hosted database serves.
TEST_F(RunStartTest, AnAttributeThatItsReaderDoesWithoutKeepsTheHostedDatabase) {
    SetAttribute("PreLevelUpVignetteIntensity", "0.3");
    SetAttribute("QuickIntro", "1");
    SetAttribute("SkipUpgradeTutorial", "yes");
    SetAttribute("LocalNotification_2_Time", "72 hours");
    Play("until log \"Exception in UICharacterUnlockPopup: GameParameters, row QuickIntro\" 30");

    // The greeting keeps its ordinary timings, and closes.
    Play("wait 0.75");
    EXPECT_THAT(console.lines, Not(Contains(HasSubstr("ShowText1() after delay"))));
    Play("until log \"ShowText1() after delay\" 0.5\nuntil log \"ShowText2() after delay\" 2.1\n"
         "until log \"OnContinue() continue button clicked\" 2.1");

    EXPECT_THAT(console.warnings, Not(Contains(HasSubstr("Remote fetch failed"))));
    EXPECT_THAT(console.lines, Contains(HasSubstr("TryGetGameAttributeSlow  PreLevelUpVignetteIntensity = 0.3")));

    // The level-up tutorial counts the switch as off, so a new player is shown it.
    Play("stick 1 0\nwait 1\nstick off");
    PlayerManager::Instance()->AddXp(1000);
    Wait(2.5f);
    EXPECT_TRUE(Playtest::CanTap("@tutorial"));

    const std::vector<Notification>& reminders = NotificationCenter::Get().Scheduled();
    ASSERT_EQ(reminders.size(), 1u);
    EXPECT_EQ(std::chrono::ceil<std::chrono::hours>(reminders[0].fireTime - Clock::WallTime()).count(), 24);
    EXPECT_THAT(console.errors,
                UnorderedElementsAre(HasSubstr(R"(row QuickIntro: "1" is not true or false)"),
                                     HasSubstr(R"(row SkipUpgradeTutorial: "yes" is not true or false)"),
                                     HasSubstr("LocalNotification_2 cannot be read: GameParameters, row "
                                               "LocalNotification_2_Time")));
}

} // namespace
} // namespace Game
