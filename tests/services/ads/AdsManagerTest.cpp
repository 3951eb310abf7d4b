/*
 * Drives the ads service through a house ad screen and checks what a listening screen hears, what
 * is logged and when the next ad is ready. Ads load only once analytics has started, so each test
 * picks its own moment for StartAnalytics(). RunSeconds() then carries an ad to its reward, or a
 * failed load to its retry.
 */
#include "services/ads/AdsManager.h"

#include "app/screens/HouseAdScreen.h"
#include "platform/hosted/GameAnalyticsClient.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "services/ads/HouseAdCard.h"
#include "services/ads/RewardedAdButton.h"
#include "support/OutsideWorldTest.h"

namespace Game {

namespace {

// Listens as a screen does.
struct AdListener : Component {
    void Awake() override {
        auto& ads = Services::Get<AdsManager>();
        ads.OnRewardedAdShown.Register<&AdListener::OnReward>(this);
        ads.OnRewardedAdFailedOrDismissed.Register<&AdListener::OnClosed>(this);
    }
    void OnReward() { heard += "reward "; }
    void OnClosed() { heard += "closed "; }

    std::string heard;
};

class AdsManagerTest : public OutsideWorldTest {
protected:
    AdsManagerTest() {
        Instantiate("screens", nullptr, BuildHouseAdScreen);
        card = FindAll<HouseAdCard>().at(0);
    }

    void StartAnalytics() {
        GameAnalyticsClient::Get().Initialize();
        RunFrames(5);
    }

    AdsManager& ads = Services::Get<AdsManager>();
    // Initialized before the constructor body, so the listener exists before the screen is built.
    // The reference is good only while the listener's object lives.
    std::string& heard = CreateObject("listener").Add<AdListener>().heard;
    Ref<HouseAdCard> card;
};

TEST_F(AdsManagerTest, NothingIsOfferedBeforeAnalyticsStarts) {
    RunSeconds(1);
    ads.ShowRewardedAd();
    EXPECT_THAT(console.warnings, testing::ElementsAre(testing::HasSubstr("Ad not ready")));
    EXPECT_EQ(heard, "");
    StartAnalytics();
    EXPECT_TRUE(ads.IsRewardedReady());
}

TEST_F(AdsManagerTest, OnlyFiveSecondsInFrontOfThePlayerEarnTheReward) {
    StartAnalytics();
    ads.ShowRewardedAd();
    RunSeconds(4.5f);
    card->closeButton->Click();
    RunSeconds(2);
    EXPECT_EQ(std::exchange(heard, ""), "closed ");

    ads.ShowRewardedAd();
    engine.SetFocus(false);
    RunSeconds(10);
    engine.SetFocus(true);
    // The 10 seconds out of focus don't count: after 4.5 focused seconds the ad is still up, and
    // one more second passes the five.
    RunSeconds(4.5f);
    EXPECT_TRUE(ads.IsAdShowing());
    RunSeconds(1);
    EXPECT_EQ(heard, "reward closed ");
    EXPECT_FALSE(card->card->IsActive());
    EXPECT_TRUE(ads.IsRewardedReady());
}

TEST_F(AdsManagerTest, FailedLoadsBackOffUpToACapAndStartOverAfterASuccess) {
    Http::Get().SetReachable(false);
    StartAnalytics();
    // Loads fail at about 0, 2, 6, 14, 30, 62 and 126 seconds. The seventh failure announces 64
    // seconds again, hence two lines for that delay.
    RunSeconds(2 + 4 + 8 + 16 + 32 + 64 + 1);
    for (const int delay : {2, 4, 8, 16, 32, 64})
        EXPECT_EQ(console.Count(fmt::format("Retrying in {}s...", delay)), delay == 64 ? 2 : 1) << delay;

    Http::Get().SetReachable(true);
    ASSERT_TRUE(RunUntil([this] { return ads.IsRewardedReady(); }, 64));
    Http::Get().SetReachable(false);
    ads.ShowRewardedAd();
    RunFrames(2);
    EXPECT_EQ(heard, "closed ");
    // One line is from the very first failure and one from the load after this ad, so the success
    // in between reset the delay.
    EXPECT_EQ(console.Count("Retrying in 2s..."), 2);
}

TEST_F(AdsManagerTest, ALoadAskedForDuringAnotherStartsNothing) {
    StartAnalytics();
    ads.ShowRewardedAd();
    card->closeButton->Click();
    ads.LoadRewardedAd();
    EXPECT_EQ(console.Count("Rewarded Ad is already loading"), 1);
    // One load came at the start and one when the ad closed; the refused call adds none.
    EXPECT_EQ(console.Count("Loading Rewarded Ad"), 2);
    RunFrames(2);
    EXPECT_TRUE(ads.IsRewardedReady());
    EXPECT_EQ(console.Count("Rewarded ad loaded"), 2);
}

TEST_F(AdsManagerTest, ARewardButtonPaysForItsOwnAdOnly) {
    SceneObject& object = CreateObject("button");
    auto& button = object.Add<Button>();
    int rewards = 0;
    object.Add<RewardedAdButtonWithEvent>().OnReward.Subscribe(&object, [&rewards] { ++rewards; });
    RunFrames(2);
    EXPECT_FALSE(button.interactable);

    StartAnalytics();
    button.Click();
    RunSeconds(6);
    ads.ShowRewardedAd();
    RunSeconds(6);
    // The listener hears both ads, the button only the one it opened.
    EXPECT_EQ(heard, "reward closed reward closed ");
    EXPECT_EQ(rewards, 1);
}

} // namespace

} // namespace Game
