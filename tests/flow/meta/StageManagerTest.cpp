#include "flow/meta/StageManager.h"

#include "platform/storage/Json.h"
#include "support/OutsideWorldTest.h"

namespace Game {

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
