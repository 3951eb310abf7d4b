/*
 * Plays scripts through the whole game to check the main menu and what opens from it: the spire,
 * the shop, the stage pages, goals and popups, and last a dialogue within a run. A menu test
 * starts a run and then leaves it for the menu. What a test writes to the save or the preferences
 * in between is in place when the menu comes up, and settings changed by a config line go in
 * before the run. Scripts tap and read the screen, while direct calls to the services give money,
 * report times and check state.
 */
#include <numeric>

#include "GameTest.h"
#include "core/currency/CurrencyService.h"
#include "core/save/SaveService.h"
#include "flow/dialogue/DialogService.h"
#include "flow/menu/MenuStates.h"
#include "flow/menu/UIMainMenu.h"
#include "flow/meta/MicroAchievement.h"
#include "flow/meta/MicroAchievementsService.h"
#include "flow/meta/SpireManager.h"
#include "flow/meta/Unlocks.h"
#include "flow/shop/UIShopItemController.h"
#include "flow/ui/UIMotion.h"
#include "platform/audio/AudioService.h"
#include "platform/base/Text.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIStateService.h"
#include "platform/ui/UiInspector.h"
#include "platform/ui/UiParticles.h"
#include "support/Finger.h"

namespace Game {

class MenuTest : public GameTest {
protected:
    // After StartRun.
    void LeaveForMenu() {
        Play(R"(press @pause
                press @leave
                until scene MainMenu)");
    }
    // For tests that need nothing in the save. The others call StartRun, write to the save, and
    // then call LeaveForMenu themselves.
    void OpenMenu() {
        StartRun();
        LeaveForMenu();
    }

    // The reference is to the record that the service holds, so additions reach the game with no
    // further call.
    static PlayerSaveContainer& Save() { return Services::Get<SaveService>().Record(); }
    static void Give(const char* currency, float amount) {
        Services::Get<CurrencyService>().AddCurrencyAmount(currency, amount, false);
    }
    // The object and its Image have to exist, as neither lookup is checked.
    static Sprite ButtonFace(std::string_view name) { return FindByName(name)->Get<Image>()->sprite; }
    // False both for a control that is not found and for one that is there but cannot be tapped,
    // so a mistyped name passes an EXPECT_FALSE.
    static bool CanTap(std::string_view name) {
        const auto control = UiInspector::FindByName(name);
        return control && control->CanBeTapped();
    }
};

TEST_F(MenuTest, TheSpireRestoresItsLevelsAndSellsOnlyTheNextOne) {
    StartRun();
    Save().UnlockedFeatures.AddUnique(Unlocks::Spire);
    // Levels are stored as floats. 2.9 is cut to level 2, 1e9 comes down to the last level, and
    // the negative one counts as level 0.
    Save().SpireUpgrades.Add({"Health", 2.9f});
    Save().SpireUpgrades.Add({"Heal", 1e9f});
    Save().SpireUpgrades.Add({"Attack", -2147483648.0f}); // a damaged save
    LeaveForMenu();
    SpireManager& spire = *SpireManager::Instance();
    const SpireDataInstance& health = spire.spireData.health;
    EXPECT_EQ(health.currentLevel, 2);
    EXPECT_EQ(spire.spireData.attack.currentLevel, 0);
    // The value adds up over the levels bought: at level 2 it is what levels 1 and 2 give
    // together.
    EXPECT_EQ(health.accumValue, health.values[1] + health.values[2]);
    const SpireDataInstance& heal = spire.spireData.heal;
    EXPECT_EQ(heal.currentLevel, std::ssize(heal.values) - 1) << "the last level there is";
    EXPECT_EQ(heal.accumValue, std::accumulate(heal.values.begin(), heal.values.end(), 0.0f));
    // "Health" contains "Heal" as well, so a count of one also means that cutting 2.9 to 2 was not
    // reported as an error.
    EXPECT_EQ(std::ranges::count_if(console.errors, [](const auto& line) { return Contains(line, "Heal"); }), 1);

    // Level 3 comes next, and the purse is half a coin short of it. Level 1 is already owned and
    // 1000 is past the end, so both are refused whatever they would cost.
    Give(CurrencyIds::SoftCurrency, health.prices[3] - 0.5f);
    EXPECT_FALSE(spire.PurchaseNextLevel(SpireType::Health, 3));
    EXPECT_FALSE(spire.PurchaseNextLevel(SpireType::Health, 1)) << "at the price of a lower level";
    EXPECT_FALSE(spire.PurchaseNextLevel(SpireType::Heal, 1000));
    // Half a coin short, the button looks as it does with the price in hand, and a tap buys nothing.
    Play("tap @tab-spire\nwait 0.5\npress @buy-health");
    EXPECT_EQ(health.currentLevel, 2);
    const Sprite shortFace = ButtonFace("buy-health");
    // This makes up the exact price. The balance of 0 after the purchase shows that the whole
    // price of level 3 was taken, and that the failed attempts took nothing.
    Give(CurrencyIds::SoftCurrency, 0.5f);
    Play("wait 0.1");
    EXPECT_EQ(ButtonFace("buy-health"), shortFace);
    Play(R"(press @buy-health
            expect state soft == 0
            expect text "MAX")");
    EXPECT_EQ(health.currentLevel, 3);
    // Heal was restored at its last level, so it has nothing left to sell.
    EXPECT_FALSE(CanTap("buy-heal"));

    // The ladder keeps its button in view all the way up.
    Give(CurrencyIds::SoftCurrency, 1e6f);
    // Level 3 is owned, so each pass buys the level it counts. With six values, for example, it
    // runs for 4 and 5.
    for (int level = 4; level < std::ssize(health.values); ++level)
        Play("wait 0.5\ntap @buy-health");
    EXPECT_FALSE(health.HasMoreLevelToPurchase());
    // The level asked for here equals the size of values, one past the last index.
    EXPECT_FALSE(spire.PurchaseNextLevel(SpireType::Health, health.currentLevel + 1));
}

TEST_F(MenuTest, AGoalIsReachedAtItsExactTimeAndPaysOnce) {
    OpenMenu();
    auto& goals = Services::Get<MicroAchievementsService>();
    MicroAchievement goal{.Id = "test", .Icon = "", .requiredAmount = 300, .RewardAmount = 7};
    // CheckAchievementLock returns true once the goal is reached. 299.9 must not be rounded up to
    // 300, and the later report of 10 must not lower the record.
    goals.UpdateLongestSurvivalTime(LevelIds::Level1, 299.9f);
    EXPECT_FALSE(goals.CheckAchievementLock(goal));
    goals.UpdateLongestSurvivalTime(LevelIds::Level1, 300);
    goals.UpdateLongestSurvivalTime(LevelIds::Level1, 10);
    EXPECT_TRUE(goals.CheckAchievementLock(goal));

    goals.ClaimAchievementReward(goal);
    // The second claim pays nothing: the balance is 7, not 14.
    goals.ClaimAchievementReward(goal);
    Play("expect state soft == 7");
    goal.SourceType = MicroAchievementSourceType::Companion;
    EXPECT_FALSE(goals.CheckAchievementLock(goal));
}

// The menus have no music, and their popups, purchases and claims are heard only in the taps that make them. Only a
// purchase in the shop throws confetti.
TEST_F(MenuTest, TheMenuIsHeardOnlyInItsTaps) {
    StartRun();
    Save().UnlockedFeatures.AddUnique(Unlocks::Spire);
    // The pending notification is what brings up the FeatureUnlock popup on entering the menu.
    Save().UnlockedFeaturesNotifications.AddUnique(Unlocks::Spire);
    const AudioService& audio = Engine::Get<AudioService>();
    // Taken before the menu opens, so that a sound made by the popup would show as a difference at
    // the end.
    const int unlocks = audio.PlayCount("sfx/Unlock"); // her portrait's, in the run's introduction
    LeaveForMenu();
    // Counts the particles of both cannons at the moment of the call.
    const auto confetti = [] {
        const ConfettiController& cannons = *FindFirst<ConfettiController>();
        return cannons._uiParticleSystemLeft->Count() + cannons._uiParticleSystemRight->Count();
    };
    Play("wait 0.5");
    EXPECT_TRUE(Services::Get<UIStateService>().IsActive(MenuStates::FeatureUnlock));
    EXPECT_EQ(confetti(), 0);
    Play("tap @continue\nwait 0.5");

    Give(CurrencyIds::SoftCurrency, 1e6f);
    Play("tap @tab-spire\nwait 0.5\ntap @buy-health\nwait 0.5");
    EXPECT_EQ(SpireManager::Instance()->spireData.health.currentLevel, 1);

    const MicroAchievement goal{.Id = "test", .Icon = "", .RewardAmount = 7};
    // Raises the event directly, so the claim popup opens without a goal having been reached.
    MicroAchievementEvents::OnClaimAchievement.Invoke(goal);
    Play("wait 0.5");
    EXPECT_TRUE(Services::Get<UIStateService>().IsActive(MenuStates::GoalClaim));
    EXPECT_EQ(confetti(), 0);
    Play("tap @continue\nwait 0.5");

    Give(CurrencyIds::HardCurrency, 1000);
    Play("tap @tab-shop\npress @buy-coin-stack\nwait 0.2");
    EXPECT_GT(confetti(), 0) << "which only a purchase earns";

    EXPECT_EQ(audio.CurrentMusic(), "");
    // Shows that plays are being counted at all, without which the zeros below would prove
    // nothing.
    EXPECT_GT(audio.PlayCount("sfx/Button"), 0);
    EXPECT_EQ(audio.PlayCount("sfx/Unlock"), unlocks);
    for (const char* silent : {"sfx/Upgrade", "sfx/Refusal", "sfx/Reward", "sfx/Purchase"})
        EXPECT_EQ(audio.PlayCount(silent), 0) << silent;
}

TEST_F(MenuTest, TheBestTimeIsShownInMinutesAndSeconds) {
    OpenMenu();
    Play(R"(expect text "BEST TIME"
            expect text "00:00")");
    // The record changes while the page is up. Going to the next stage and back shows the page
    // anew, with 75 seconds as 1 minute and 15.
    Services::Get<MicroAchievementsService>().UpdateLongestSurvivalTime(LevelIds::Level1, 75);
    Play(R"(tap @next
            tap @previous
            expect text "01:15")");
}

// Until it is unlocked the spire's tab is a plate with a lock: a tap on it neither opens a page nor says anything.
TEST_F(MenuTest, TheLockedSpireTabIsAPlateThatATapLeavesAlone) {
    OpenMenu();
    // The inspector finds controls only, while the plain FindByName below finds the plate as a
    // scene object. The tap therefore goes to a point on the screen.
    EXPECT_FALSE(UiInspector::FindByName("tab-spire-locked")) << "a control";
    const std::vector<std::string> texts = UiInspector::VisibleTexts();
    Finger::Tap(FindByName("tab-spire-locked")->Get<Image>()->Frame().ScreenCenter());
    Play("wait 0.5");
    EXPECT_EQ(UiInspector::VisibleTexts(), texts);
    EXPECT_FALSE(Services::Get<UIStateService>().IsActive(MenuStates::Spire));
}

TEST_F(MenuTest, AStoredStageBeyondTheSetupIsClampedAndALockedOneCannotBePlayed) {
    StartRun();
    // Far past the last stage. The menu settles on level_003 without logging an error, and there
    // is no next page from there.
    Preferences::Get().SetInt(UIMainMenu::LastSelectedKey, 17);
    LeaveForMenu();
    Play(R"(expect text "level_003"
            expect state errors == 0)");
    EXPECT_FALSE(CanTap("play"));
    EXPECT_FALSE(CanTap("next"));
    EXPECT_FALSE(CanTap("tab-spire"));

    // A thumb that rolls does not turn the page.
    Play(R"(drag 0.5 0.45 0.55 0.45
            expect text "level_003")");
}

TEST_F(MenuTest, ShopTilesFollowTheBalanceUntilTheyAreSoldOut) {
    // With the 150 that the next test finds untouched, a purchase at 50 leaves 100, and 19.9 more
    // is 0.1 short of 120. A purchase at 120 would leave 30, again 0.1 short of 50.
    Play(R"(config shop.json shelves.1.offers.0.pack.Price 50
            config shop.json shelves.1.offers.1.pack.Price 120)");
    OpenMenu();
    Play("tap @tab-shop\npress @buy-strongbox");
    EXPECT_FALSE(CanTap("buy-coin-stack"));
    Give(CurrencyIds::HardCurrency, 19.9f);
    EXPECT_FALSE(CanTap("buy-coin-stack"));
    Give(CurrencyIds::HardCurrency, 1000);
    EXPECT_TRUE(CanTap("buy-coin-stack"));
    // There is money enough by now, so it is being sold out that closes this tile.
    EXPECT_FALSE(CanTap("buy-strongbox"));

    EXPECT_EQ(UIShopItemController::FormatQuantity(999), "999");
    EXPECT_EQ(UIShopItemController::FormatQuantity(1234567), "1 234 567");
}

TEST_F(MenuTest, ATileTappedWithoutAnAdDoesNotCollectOnALaterOne) {
    // Both tiles are tapped while the network is off, and only coins again once it is back. 25
    // coins, not 50, mean that the offline tap was not paid later, and 150 that the nuggets were
    // not either.
    Play("config shop.json shelves.0.offers.1.pack.Payouts.0.quantity 25");
    OpenMenu();
    Play(R"(tap @tab-shop
            network off
            press @buy-ad-coins
            wait 0.5
            tap @buy-ad-nuggets
            network on
            wait 20
            tap @buy-ad-coins
            wait 7
            expect state soft == 25
            expect state hard == 150)");
}

TEST_F(MenuTest, TheLevelsPanelReachesOnlyUnlockedStagesAndItsSpireGoesWithIt) {
    Play("config menu.json stagesPage \"Levels\"");
    StartRun();
    Save().UnlockedFeatures.AddUnique(Unlocks::Spire);
    LeaveForMenu();
    Play("wait 1");
    EXPECT_FALSE(CanTap("next"));
    // Unlocking with the menu already open has to bring up the popup and make the next page
    // reachable.
    Unlocks::UnlockStage(LevelIds::Level2);
    Play(R"(until text "New Stage" 1
            press @continue)");
    UIStateService& states = Services::Get<UIStateService>();
    // The same button opens the spire and closes it.
    Play("tap @levels-spire\nexpect text \"Sacred Spire\"\ntap @levels-spire\nexpect gone \"Sacred Spire\"");
    Play("tap @levels-spire\ntap @tab-shop");
    EXPECT_FALSE(states.IsActive(MenuStates::SpireOverLevels)) << "the spire stayed over the shop";
    // Stages count from 0, so one step on from the first starts the run at stage 1.
    Play(R"(tap @tab-stages
            wait 0.5
            tap @next
            wait 2
            tap @hunt
            until scene GameScene
            expect state stage == 1)");
}

TEST_F(MenuTest, ADialoguePausesTheRunAndGoesOnTapByTap) {
    StartRun();
    const DialogCharacterAsset nell{"Nell", "heroes/NellRawlinsPortrait"}, clara{"Clara", "heroes/ClaraPortrait"};
    const DialogSceneAsset scene{
        {{nell, "Hear that? The bell is ringing, and nobody is pulling the rope."}, {clara, "Olé."}}};
    int endings = 0;
    Services::Get<DialogService>().PlayScene(std::make_shared<DialogSceneAsset>(scene), [&endings] { ++endings; });
    // The first line is still being typed after half a second, so the hint is absent and the skip
    // tap shows the line whole. The second is short and is left to finish by itself. All this goes
    // on while the run is paused.
    Play(R"(wait 0.5
            expect state paused == true
            expect gone "Tap to go on"
            tap @dialog-skip
            expect text "pulling the rope."
            tap @dialog-next
            until text "Tap to go on" 1
            expect text "Olé.")");
    // A last line that is fully shown does not end the scene: the callback waits for the tap that
    // dismisses it.
    EXPECT_EQ(endings, 0);
    Play(R"(tap @dialog-next
            expect state paused == false
            expect control @pause)");
    EXPECT_EQ(endings, 1);
}

} // namespace Game
