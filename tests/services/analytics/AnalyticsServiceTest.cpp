/*
 * Sends events through the one analytics service and reads back what arrived at the other end. The
 * console capture shows each event in its colon-separated form, and the journals, read through
 * JournalEntries, show what the game-analytics, app-analytics and attribution sinks were given.
 * Journals and captured lines pile up over a test, so an expectation covers the calls before it as
 * well, unless the lines are cleared.
 */
#include "services/analytics/AnalyticsService.h"

#include "flow/GameModeHolder.h"
#include "platform/hosted/GameAnalyticsClient.h"
#include "support/JournalEntries.h"
#include "support/OutsideWorldTest.h"

namespace Game {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AnalyticsServiceTest : public OutsideWorldTest {
protected:
    // The level choice is static and outlives a test, so each test starts again from 0, which the
    // events name Stage01.
    AnalyticsServiceTest() { GameModeHolder::LevelChoice = 0; }

    AnalyticsService& analytics = Services::Get<AnalyticsService>();
};

TEST_F(AnalyticsServiceTest, EachSinkWritesAnEventInItsOwnForm) {
    GameAnalyticsClient::Get().Initialize();
    // The choice counts from 0, so 1 makes the pulse event below say Stage02 although that call
    // passes no stage.
    GameModeHolder::LevelChoice = 1;
    analytics.TrackDesignEvent({"Stage01:Pulse10", "PlayerHealth"}, 80.5f);
    analytics.TrackProgressionEvent(ProgressionStatus::Fail, {"Stage02", "", "FinalBoss"}, 301);
    analytics.TrackProgressionPulse(10);

    EXPECT_THAT(console.lines,
                ElementsAre("[Analytics] Stage01:Pulse10:PlayerHealth:80.5", "[Analytics] Stage02::FinalBoss:Fail:301",
                            "[Analytics] Stage02:Pulse10:Start"));
    // The value is no part of the design id here, while the console appends it as the last part.
    EXPECT_THAT(JournalEntries("game-analytics", "design"), ElementsAre("Stage01:Pulse10:PlayerHealth"));
    EXPECT_THAT(JournalEntries("game-analytics", "status"), ElementsAre("3", "1"));
    // The empty middle part of the failed stage stays in the console as two colons in a row, but
    // app-analytics leaves it out.
    EXPECT_THAT(JournalEntries("app-analytics", "event"),
                ElementsAre("design_stage01:pulse10_playerhealth", "progression_fail_stage02_finalboss",
                            "progression_start_stage02_pulse10"));
    EXPECT_THAT(JournalEntries("app-analytics", "parameters"),
                ElementsAre(R"({"value":80.5})", R"({"score":301})", "{}"));
}

TEST_F(AnalyticsServiceTest, EarlyEventsFollowTheDimensionsOnceAndInOrder) {
    analytics.TrackSplashLoading();
    analytics.TrackGameEvent("QualityLevel", 2);
    analytics.TrackCustomDimensions("cindervale", "Production", "standard");
    // Nothing reaches game-analytics before Initialize, while app-analytics already has its two
    // events.
    EXPECT_THAT(JournalEntries("game-analytics", "value"), IsEmpty());
    EXPECT_EQ(JournalEntries("app-analytics", "event").size(), 2u);

    GameAnalyticsClient::Get().Initialize();
    RunFrames(2);
    analytics.TrackCustomDimensions("a", "b", "c");
    // The dimensions were set last but come out first, then the held values 0 and 2 in the order
    // of their calls. The later dimensions arrive without repeating any of these.
    EXPECT_THAT(JournalEntries("game-analytics", "value"),
                ElementsAre("cindervale", "Production", "standard", "0", "2", "a", "b", "c"));
}

TEST_F(AnalyticsServiceTest, OnceOnlyEventsAreNotRepeated) {
    for (int round = 0; round < 2; ++round) {
        analytics.TrackFtuxNRIntroLoading();
        analytics.TrackFtuxStage1FTUXComplete();
        analytics.TrackStage1stVisit(1);
        analytics.TrackSacredSpireAccessed();
    }
    for (const char* event : {"FTUX:NRIntro:Loading", "FTUX:Stage_1:FTUXComplete", "Stage02:Unlock:Stage021stVisit",
                              "SacredSpire:1stVisit"})
        EXPECT_EQ(console.Count(event), 1) << event;
    // This event is not limited to once, so two rounds give two lines.
    EXPECT_EQ(console.Count("SacredSpire:FeatureAccessed:Coins:0"), 2);
    EXPECT_THAT(JournalEntries("attribution", "event"), ElementsAre("sng_ftux_complete"));
    EXPECT_THAT(Files::Data().ReadIfExists("preferences.json").value_or(""), testing::HasSubstr("Stage02Visited"));
}

TEST_F(AnalyticsServiceTest, DurationsAreWholeSecondsSinceTheirOwnStart) {
    analytics.TrackChestPickUp();
    RunSeconds(3);
    analytics.TrackDefeatPopupShow();
    RunSeconds(7.9f);
    // Drops the lines of the pick-up and the popup, so that only the two durations are compared.
    console.lines.clear();
    analytics.TrackReviveWithCurrency();
    analytics.TrackChestSpin();
    // Fractions are cut off, not rounded: 7.9 seconds since the popup give 7, and 3 + 7.9 = 10.9
    // since the pick-up give 10.
    EXPECT_THAT(console.lines,
                ElementsAre("[Analytics] Stage01:Revive:PaidWithCurrency:7", "[Analytics] Stage01:Chest:Spin:10"));
}

} // namespace

} // namespace Game
