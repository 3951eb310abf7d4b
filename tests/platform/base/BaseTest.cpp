/*
 * Small building blocks are checked on their edge cases: events that change during a call, values
 * that tell their observers, enums with names, an array without order, and numbers read from text.
 */
#include "platform/base/Enum.h"
#include "platform/base/FastArray.h"
#include "platform/base/Observable.h"
#include "platform/base/Text.h"
#include "support/EngineTest.h"

namespace Platform {
namespace {

using testing::ElementsAre;

TEST(EventTest, CallbacksMayChangeOrDestroyTheEventWhileItRuns) {
    auto event = std::make_unique<Event<int>>();
    auto doomed = std::make_unique<Object>();
    const Object owner, leaver;
    std::string heard;
    // The first round gives "a": the doomed and the leaving subscriber are skipped, and the new
    // one waits for the next round. The second gives "an". In the third the event is gone after
    // "a", so nobody else is called. Resetting comes last, as the callback may go with its event.
    event->Subscribe(owner, [&](int round) {
        heard += "a";
        doomed.reset();
        event->Unsubscribe(&leaver);
        event->Subscribe(owner, [&](int) { heard += "n"; });
        if (round == 3)
            event.reset();
    });
    event->Subscribe(*doomed, [&](int) { heard += "dead"; });
    event->Subscribe(leaver, [&](int) { heard += "left"; });
    for (int round = 1; round <= 3; ++round)
        event->Invoke(round);
    EXPECT_EQ(heard, "aana");
}

TEST(ObservableTest, TellsOnSubscriptionFirstSetChangeAndSync) {
    const Object owner;
    Observable<int> value;
    std::vector<int> heard;
    value.Subscribe(owner, [&](int now) { heard.push_back(now); });
    // 0 is heard on subscribing and again at the first Set, though it is equal; 7 is heard at its
    // change and at Sync. The repeated 0 and 7 are silent.
    for (int next : {0, 0, 7, 7})
        value.Set(next);
    value.Sync();
    EXPECT_THAT(heard, ElementsAre(0, 0, 7, 7));
}

// Bronze is 0 and Gold 6, so 1 has no name and prints as its number.
NAMED_ENUM(Metal, Bronze, Silver = 5, Gold, );

TEST(EnumTest, NamesFollowExplicitValues) {
    EXPECT_EQ(EnumName(Metal::Gold), "Gold");
    EXPECT_EQ(EnumName(static_cast<Metal>(1)), "1");
    EXPECT_EQ(ParseEnum<Metal>("silver", /*ignoreCase=*/true), Metal::Silver);
    EXPECT_EQ(ParseEnum<Metal>("silver"), std::nullopt);
    EXPECT_THAT(EnumValues<Metal>(), ElementsAre(Metal::Bronze, Metal::Silver, Metal::Gold));
}

TEST(FastArrayTest, GrowsByHalfAndFillsGapsFromTheEnd) {
    FastArray<int> array(3);
    // The fourth item grows the room from 3 to 5. Removing the first moves the last into its place
    // and clears the slot it leaves.
    for (int item : {1, 2, 3, 4})
        array.Add(item);
    array.RemoveAt(0);
    EXPECT_THAT(array._array, ElementsAre(4, 2, 3, 0, 0));
    // The bound is the count of 3, not the room of 5.
    EXPECT_THROW(array[3], std::out_of_range);
}

TEST(TextTest, NumbersMustBeWholeTextsAndFinite) {
    EXPECT_EQ(ParseFloat(" +1.5 "), 1.5f);
    // 1e99 is a proper number but too large for a float.
    for (const char* text : {"", "1,5", "1.5x", "nan", "inf", "1e99", "+-1"})
        EXPECT_EQ(ParseFloat(text), std::nullopt) << text;
    EXPECT_EQ(ParseInt("99999999999"), std::nullopt);
}

} // namespace
} // namespace Platform
