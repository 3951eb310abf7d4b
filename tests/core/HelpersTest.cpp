/*
 * Exercises the small shared helpers at their edges: weighted draws, shuffling, compass angles,
 * bounded random searches, a fixed-size array and a button animation. The random ones are checked
 * by frequency or by repetition, the others by exact values.
 */
#include <map>

#include "core/helpers/BoingButton.h"
#include "core/helpers/DynArray.h"
#include "core/helpers/Extension.h"
#include "core/helpers/ExtensionList.h"
#include "core/helpers/RandomVectorGenerator.h"
#include "platform/physics/Collider.h"
#include "support/EngineTest.h"

namespace Game {
namespace {

using HelpersTest = EngineTest;

TEST_F(HelpersTest, OptionsComeUpAsOftenAsTheyWeigh) {
    const std::vector<Helpers::OptionData<int>> options{{0, 85}, {1, 0}, {2, 10}, {3, 5}};
    int counts[4]{};
    for (int i = 0; i < 10000; ++i)
        ++counts[Helpers::GetOptionValue(options)];
    // The weights add up to 100, so 10000 draws give about Weight * 100 of each: 8500 for option
    // 0, give or take 1275. For weight 0 the tolerance is 0 as well, so option 1 must not come up
    // at all.
    for (const auto& option : options)
        EXPECT_NEAR(counts[option.MyOption], option.Weight * 100, option.Weight * 15);

    EXPECT_EQ(Helpers::GetOptionValue<int>({{4, 0}, {5, 0}}), 4);
    EXPECT_EQ(Helpers::GetOptionValue<int>({}), 0);
    EXPECT_THROW(Extension::GetValue(std::map<int, float>()), std::runtime_error);
}

TEST_F(HelpersTest, ShuffleLeavesNothingInPlace) {
    for (int round = 0; round < 50; ++round) {
        std::vector<int> list{0, 1, 2, 3};
        ExtensionList::Shuffle(list);
        for (int i = 0; i < 4; ++i)
            ASSERT_NE(list[i], i);
    }
}

TEST_F(HelpersTest, CompassDegreesTurnClockwiseFromUp) {
    EXPECT_LT(Distance(Extension::GetPoint(0), Vec2(0, 1)), 1e-5f);
    // 440 degrees is the same direction as 80, yet 440 is expected back.
    for (const float degree : {100, 200, 360, 440})
        EXPECT_NEAR(Extension::GetDegree(Extension::GetPoint(degree)), degree, 1e-3f);
}

TEST_F(HelpersTest, DrawsThatCannotSucceedEnd) {
    const int excluded[] = {1, 1, 2, 9};
    // The upper end is exclusive: of 1, 2 and 3 only 3 is left. The repeated 1 and the 9 outside
    // the range must not count as used-up candidates.
    EXPECT_EQ(Extension::ExceptRange(1, 4, excluded), 3);
    EXPECT_THROW(Extension::ExceptRange(1, 3, excluded), std::invalid_argument);
    EXPECT_THROW(RandomVectorGenerator::GetRandomPositions(2, 5000), std::runtime_error);

    CreateObject("Everywhere").Add<BoxCollider>(Vec2(3000));
    EXPECT_TRUE(RandomVectorGenerator::GetRandomPositionsWithCollisionCheck(2, 1).empty());
    EXPECT_EQ(console.Count("Max attempts reached"), 2);
}

TEST_F(HelpersTest, DynArrayGuardsItsActiveSlots) {
    DynArray<char> array(3);
    for (const char letter : {'a', 'b', 'c', 'd'})
        EXPECT_EQ(array.Add(letter), letter != 'd');
    // The last active item fills the gap, leaving c, b. Slot 2 is then within the capacity but not
    // active, so reading it throws, while Set on it makes it active.
    EXPECT_TRUE(array.RemoveAt(0));
    EXPECT_EQ(array[0], 'c');
    EXPECT_THROW(array[2], std::out_of_range);
    array.Set(2, 'z');
    EXPECT_EQ(array.Count(), 3);
    EXPECT_THROW(array.Set(3, 'z'), std::out_of_range);
}

TEST_F(HelpersTest, BoingButtonAlwaysComesBackToItsFirstScale) {
    SceneObject& object = CreateObject("Button");
    object.SetLocalScale(2);
    BoingButton& boing = object.Add<BoingButton>();
    for (int press = 0; press < 2; ++press) {
        boing.OnPointerDown();
        RunSeconds(0.15f);
        EXPECT_FLOAT_EQ(object.LocalScale().x, 2.1f);
        boing.OnPointerUp();
        // Two frames are too short for the way back, so the second press starts from a scale above
        // 2. It must still peak at 2.1.
        RunFrames(2);
    }
    RunSeconds(0.15f);
    EXPECT_FLOAT_EQ(object.LocalScale().x, 2);
}

} // namespace
} // namespace Game
