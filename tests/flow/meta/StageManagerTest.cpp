#include "flow/meta/StageManager.h"

#include "data/ShippedData.h"
#include "platform/hosted/Backend.h"
#include "platform/storage/Json.h"
#include "playtest/JsonPath.h"
#include "support/LoopbackServer.h"
#include "support/OutsideWorldTest.h"

namespace Game {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class StageManagerTest : public OutsideWorldTest {
protected:
    StageManager& stages = CreateObject("Stages").Add<StageManager>();
};

TEST_F(StageManagerTest, TheShippedSetupServesForOneThatCannotBeRead) {
    EXPECT_EQ(stages.GetStageCount(), 2);
    // Missing, without stages, and reaching outside its folder.
    for (const char* name : {"nowhere", "cindervale", "../remote-config"}) {
        stages.CurrentStageSetup.reset();
        Await(stages.Initialize(name));
        EXPECT_EQ(stages.GetStageCount(), 3) << name;
    }
    EXPECT_EQ(console.Count("so the shipped one serves"), 3);
}

// The warning says what kept the hosted setup away: a host that failed to give it is not one that has none.
TEST_F(StageManagerTest, TheWarningTellsAFailedReadFromAMissingSetup) {
    const struct {
        Testing::LoopbackServer::Response answer;
        const char* reason;
    } cases[] = {
        {{.Status = 404}, "cannot be read, so the shipped one serves: there is no such document"},
        {{.Body = "null"}, "cannot be read, so the shipped one serves: there is no such document"},
        {{.Status = 500, .Body = "{}"}, "cannot be read, so the shipped one serves: the read failed: HTTP 500"},
        {{.Stalls = true}, "cannot be read, so the shipped one serves: the read failed: Timeout was reached"},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.reason);
        const Testing::LoopbackServer host([&example](const auto&) { return example.answer; });
        Engine::Install<Backend>(host.Url(), example.answer.Stalls ? 0.05f : 30);
        console.warnings.clear();
        stages.CurrentStageSetup.reset();
        Await(stages.Initialize("stages"));

        EXPECT_THAT(console.warnings, ElementsAre(HasSubstr(example.reason)));
        EXPECT_EQ(stages.GetStageCount(), 3);
    }
}

// A hosted setup serves as it stands, whatever maps and levels it names: those are looked up as each run starts, in
// the database that the run loads. Only a stage's name that is too long to keep in the save has the shipped setup
// serve, and the warning names the row.
TEST_F(StageManagerTest, AHostedSetupServesUnlessAStagesNameIsTooLongToKeep) {
    const struct {
        const char* field;
        Json value;
        const char* fault; // none where the hosted setup serves
    } cases[] = {
        {"MapRef", Json(9), nullptr},
        {"MapRef", Json(-1), nullptr},
        {"LevelDataRef", Json(3.5), nullptr}, // past the shipped database's levels
        {"Name", Json(std::string(256, 'h')), nullptr},
        {"Name", Json(std::string(257, 'h')), "StageSetup[0].data[1].Name is 257 bytes long, more than the 256 that"},
        {"Name", Json(std::string(2'300'000, 'h')), "StageSetup[0].data[1].Name is 2300000 bytes long"},
    };
    const TemporaryFolder hosted;
    Engine::Install<Backend>(hosted.Root());
    const Json shipped = Json::Parse(ShippedData::Read("stages"));
    for (const auto& example : cases) {
        SCOPED_TRACE(fmt::format("{} {}", example.field, example.value.Dump().substr(0, 20)));
        Json document = shipped;
        Playtest::SetValueAt(document, fmt::format("StageSetup.0.data.1.{}", example.field), example.value);
        hosted.Write("GameData/stages.json", document.Dump());
        console.warnings.clear();
        Await(stages.Initialize("stages"));

        const Json& served = example.fault ? shipped : document;
        EXPECT_EQ(ToJson(*stages.CurrentStageSetup), ToJson(FromJsonText<CVStageSetup>(served.Dump()).StageSetup[0]));
        if (example.fault)
            EXPECT_THAT(console.warnings,
                        ElementsAre(AllOf(HasSubstr("so the shipped one serves"), HasSubstr(example.fault))));
        else
            EXPECT_THAT(console.warnings, IsEmpty());
    }
}

TEST_F(StageManagerTest, AStageSwapsOnlyTheKindsThatItsModeNames) {
    stages.Apply(FromJsonText<CVStageSetup>(R"({
        "StageSetup": [{"data": [{"EnemySpriteMode": "Original", "MapRef": 1.9}, {"EnemySpriteMode": "Mode1"},
            {"EnemySpriteMode": "Mode2"}, {"EnemySpriteMode": "Mode3"}, {"EnemySpriteMode": "Normal"}]}],
        "EnemyModes": [{"data": [{"Original": "Monster_Fox", "Mode1": "Monster_Leech", "Mode2": "Monster_Leech"},
            {"Original": "Monster_Fox", "Mode1": "Monster_Puma", "Mode3": "Unicorn"}, {"Original": "Dragon"}]}]})"));
    EXPECT_EQ(console.Count("Unknown enemy type: Dragon"), 1);
    EXPECT_EQ(stages.GetMapIndex(0), 1);
    EXPECT_THROW(stages.SetConfigStage(5), std::out_of_range);

    for (int stage = 0; stage < stages.GetStageCount(); ++stage) {
        stages.SetConfigStage(stage);
        EXPECT_EQ(stages.GetEnemyType(EnemyType::Monster_Fox),
                  stage == 1 ? EnemyType::Monster_Puma : EnemyType::Monster_Fox)
            << stage;
        EXPECT_EQ(stages.GetEnemyType(EnemyType::Monster_Coyote), EnemyType::Monster_Coyote) << stage;
    }
}

} // namespace Game
