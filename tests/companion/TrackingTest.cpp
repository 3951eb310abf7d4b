/*
 * Follows sampled values from storage to text and picture: the statistics of a DataSeries, the
 * sentence filled in from a PlayerSituation, the tracker's report and the drawn graph. The first
 * two are tested on plain values, while the tracker tests start a run because they need the player
 * and passing time. The graph test builds its series with the same helper as the statistics test
 * and reads single pixels back.
 */
#include "combat/characters/PlayerManager.h"
#include "combat/characters/PlayerMoveController.h"
#include "combat/pickups/PickupTest.h"
#include "companion/graph/AIManager.h"
#include "companion/graph/GraphService.h"
#include "companion/tracking/DataTrackerService.h"
#include "companion/tracking/PlayerSituation.h"
#include "platform/ui/Image.h"
#include "support/OutsideWorldTest.h"

namespace Game {
namespace {

using testing::ElementsAre;

// Points lie at times 0, 1, 2 and so on, as time++ passes on the old value.
DataSeries OneASecond(std::initializer_list<float> values) {
    DataSeries series;
    for (float time = 0; const float value : values)
        series.AddDataPoint(time++, value);
    return series;
}

TEST(DataSeries, KeepsAveragesAndTurningPoints) {
    DataSeries series = OneASecond({1, 3, 2, 4});
    EXPECT_EQ(series.GetAverageForTime(2), 3);
    EXPECT_EQ(series.GetAverageForTime(5), 2.5f);
    // Fits a running average that includes the value itself: the averages 1, 2, 2 and 2.5 give 0 +
    // 1 + 0 + 1.5 = 2.5.
    EXPECT_EQ(series.GetCumulativeDifferenceFromAverage(), 2.5);
    // Turning points are given as times, not values. Their difference is earlier minus later, 2 -
    // 3 = -1, and a single difference has variance 0.
    EXPECT_THAT(series.GetInflexionPoints(), ElementsAre(2, 3));
    EXPECT_EQ(series.GetTotalInflexionDifferences(), -1);
    EXPECT_EQ(series.GetInflexionDifferencesVariance(), 0);

    // The fall at time 7 adds the difference 3 - 7 = -4, the largest in size; the sample variance
    // of -1 and -4 is 4.5.
    series.AddDataPoint(7, 0);
    EXPECT_EQ(series.GetLargestInflexionPointDifference(), 4);
    EXPECT_EQ(series.GetInflexionDifferencesVariance(), 4.5);

    EXPECT_THAT(OneASecond({2, 2, 2}).GetInflexionPoints(), ElementsAre());
    EXPECT_THAT(OneASecond({0, 1}).GetInflexionPoints(), ElementsAre(1));
    // An empty series answers 0 instead of dividing by its count of zero.
    EXPECT_EQ(DataSeries().GetAverageForTime(5), 0);
    EXPECT_EQ(DataSeries().GetCurrentAverage(), 0);
}

TEST(PlayerSituation, GivesEachPlaceholderItsOwnValueInAnyOrderAndNumber) {
    const PlayerSituation situation{
        .enemiesKilledTotal = 12, .healthPercent = 40, .currentLevel = 3, .distanceMoved = 57.9f};
    EXPECT_EQ(situation.Fill("{distanceMoved}/{currentLevel}/{healthStatus}/{enemiesKilledTotal}"), "57/3/wounded/12");
    EXPECT_EQ(situation.Fill("{currentLevel}{currentLevel} {other}"), "33 {other}");

    // The limits 85, 60, 30 and 10 belong to the better word. NaN compares false with any number,
    // so its word depends on how the comparisons are written and is pinned down here.
    const std::pair<float, std::string_view> words[] = {{85, "super healthy"}, {84, "healthy"}, {60, "healthy"},
                                                        {30, "wounded"},       {10, "injured"}, {9, "near death"},
                                                        {NAN, "super healthy"}};
    for (const auto& [percent, word] : words)
        EXPECT_EQ(PlayerSituation{.healthPercent = percent}.HealthStatus(), word) << percent;
}

using Tracker = PickupTest;

TEST_F(Tracker, DescribesTheRunAndReportsWhatWasSampled) {
    SetAttribute("LLMPrompt1", "He is {healthStatus} after {distanceMoved} paces.");
    StartOnBareGround();
    auto& tracker = Services::Get<DataTrackerService>();
    PlayerManager::Instance()->TakeDamage(50);
    PlayerManager::Instance()->PlayerMoveController->TotalDistance = 0.99f;
    EXPECT_EQ(tracker.TrackPlayerValues(), "He is wounded after 0 paces.");
    EXPECT_EQ(tracker.lastLog, "");

    // This sample is 6 s old at the report, so the 5 s window holds just the 4, while the 10 s
    // window averages (2 + 4) / 2 = 3.
    tracker.TrackValue("mood", 2, 1);
    Wait(6);
    tracker.TrackValue("mood", 4, 1);
    tracker.ReportAllTrackedData(false);
    EXPECT_THAT(tracker.lastLog, testing::EndsWith(": variable:mood 5s:4, 10s:3  "));
    EXPECT_THROW(tracker.ReportTrackedData("luck", false), std::out_of_range);
}

TEST_F(Tracker, TheGraphShowsOnlyWhileSwitchedOn) {
    StartOnBareGround();
    AIManager& manager = *AIManager::Instance();
    EXPECT_FALSE(manager.GraphUI->IsActive());
    manager.trackVariables = true;
    // The flag takes effect as frames run, so the graph is looked at after a short Wait.
    Wait(0.1f);
    EXPECT_TRUE(manager.GraphUI->IsActive());
    EXPECT_EQ(manager.rawImage->sprite, Services::Get<GraphService>().GraphTexture()->AsSprite());
}

using DebugGraph = OutsideWorldTest;

TEST_F(DebugGraph, DrawsTheLatestPointsWithTheirLabels) {
    auto font = std::make_shared<Texture>(256, 128);
    // In ASCII 's' is 115 and 115 % 16 = 3, so the dot lands at x = 16 * 3 + 1 = 49.
    font->SetPixel(16 * ('s' % 16) + 1, 3, Colors::White); // the only dot of an "s", which is in the bottom row
    auto& graph = Services::Get<GraphService>();
    graph.InitializeGraphManager({100, 200, Colors::Black, {{"s", 10, 4, 3, 1, Colors::Red}}},
                                 CreateObject("Graph").Add<Image>(), font);
    const std::map<std::string, DataSeries> series{{"s", OneASecond({9, 9, 10, 10, 20})},
                                                   {"unlisted", OneASecond({5, 5})}};
    // An update without any series comes first and must leave the graph usable. In the next one,
    // "unlisted" has no entry in the settings above.
    graph.UpdateGraphManager({});
    graph.UpdateGraphManager(series);

    const Texture& picture = *graph.GraphTexture();
    EXPECT_EQ(picture.GetPixel(99, 100), Colors::Cyan);
    EXPECT_EQ(picture.GetPixel(0, 140), Colors::Red); // the oldest point that is kept
    EXPECT_EQ(picture.GetPixel(15, 160), Colors::Red);
    EXPECT_EQ(picture.GetPixel(20, 180), Colors::Red);
    EXPECT_EQ(picture.GetPixel(13, 187), Colors::Red); // the name, doubled
    EXPECT_EQ(picture.GetPixel(14, 187), Colors::Black);
    EXPECT_EQ(picture.GetPixel(0, 120), Colors::Black);
}

} // namespace
} // namespace Game
