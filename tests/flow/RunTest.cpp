/*
 * Plays whole runs through the real scenes, from loading to the victory, defeat or main menu
 * screen. Each test sets its attributes or config edits first, starts the run, forces events
 * through the game's singletons and services, and then lets Play scripts press buttons, wait and
 * check the screen and the state. Saves, run snapshots and best times are read back from the
 * services to see what outlasts the run.
 */
#include "GameTest.h"
#include "combat/characters/PlayerManager.h"
#include "combat/pickups/CollectibleManager.h"
#include "combat/weapons/WeaponData.h"
#include "core/currency/CurrencyIds.h"
#include "core/currency/GameRunCurrencyService.h"
#include "core/save/GameRunService.h"
#include "core/save/SaveService.h"
#include "core/settings/Settings.h"
#include "core/time/TimeService.h"
#include "enemies/waves/WaveTimetable.h"
#include "flow/GameEvents.h"
#include "flow/GameManager.h"
#include "flow/GameProgression.h"
#include "flow/meta/MicroAchievementsService.h"
#include "flow/meta/Unlocks.h"
#include "flow/ui/OwnedItemView.h"
#include "flow/ui/UIGameEventWarning.h"
#include "flow/ui/UIGameplayController.h"
#include "flow/ui/UIGameplayPauseMenu.h"
#include "flow/ui/UIManager.h"
#include "platform/audio/AudioService.h"
#include "platform/render/Atlas.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIStateService.h"
#include "platform/ui/UiInspector.h"
#include "services/debug/DebugManager.h"

namespace Game {

// An empty desert of 615 seconds, in which the test decides who dies and when.
class RunTest : public GameTest {
protected:
    // A trigger time of 0 lets even a death in the first second bring a revive offer; a test that
    // wants none raises it before StartRun.
    RunTest() {
        SetWaves(R"([{"Time": 615, "Name": "Event_Banter", "Duration": 1, "Description": "That was all."}])");
        SetAttribute("ReviveTimeTrigger", "0");
        SetAttribute("ReviveCount", "2");
        SetAttribute("ReviveCountdownTime", "3");
        SetAttribute("RevivePrice", "100");
    }

    static void Die() { PlayerManager::Instance()->TakeDamage(100000); }
    static bool HasSnapshot() { return Services::Get<GameRunService>().GetBattleGameData() != nullptr; }
    static PlayerSaveContainer& Save() { return Services::Get<SaveService>().Record(); }
    // Empty as long as no time has been recorded for the first level.
    static std::optional<float> BestTime() {
        return Services::Get<MicroAchievementsService>().GetLongestSurvivalTime(LevelIds::Level1);
    }

    // Kills are set to the given number, while the coins are added to what the run already holds.
    static void Earn(int kills, float coins) {
        PlayerManager::Instance()->EnemiesKilledTotal().Set(kills);
        Services::Get<GameRunCurrencyService>().AddGameRunCurrencyAmount(CurrencyIds::SoftCurrency, coins);
    }
};

TEST_F(RunTest, VictoryPaysAndUnlocksOnceEvenIfThePlayerFallsWithTheBoss) {
    StartRun();
    Earn(130, 40);
    // No frame is played between the death and the end of the level, so both are pending together
    // and the victory has to win. The repeated calls must not pay or unlock a second time.
    Die();
    GameProgression::Instance()->OnLevelEnded();
    GameProgression::Instance()->OnLevelEnded();
    GameProgression::Instance()->OnGameEnded();
    Play(R"(wait 3
            expect text "Victory"
            expect text "96"
            focus off
            focus on
            expect text "Victory")");
    // Losing focus stores a snapshot during a run, but must not bring one back once the run is
    // decided.
    EXPECT_FALSE(HasSnapshot());

    // The hard balance starts at 150, so the victory adds 35; the soft one starts at 0 and
    // receives exactly the 96 shown.
    Play(R"(tap @continue
            until scene MainMenu
            expect state soft == 96
            expect state hard == 185)");
    EXPECT_TRUE(Save().UnlockedStages.Contains(LevelIds::Level2));
    EXPECT_FALSE(Save().UnlockedStages.Contains(LevelIds::Level3));
    EXPECT_TRUE(Save().UnlockedFeatures.Contains(Unlocks::Spire));
    EXPECT_TRUE(Save().UnlockedCharacters.Contains(Unlocks::Clara));
    // The full length of the level is credited, though only moments have been played.
    EXPECT_EQ(BestTime(), 615);
}

TEST_F(RunTest, AnEarlyDeathIsFinalAndPaysWhatItsScreenShows) {
    // The player dies well before 60 seconds, so no revive is offered and the defeat screen comes
    // directly.
    SetAttribute("ReviveTimeTrigger", "60");
    StartRun();
    Earn(130, 40);
    Die();
    // The screen shows the 71 while the balance is still 0; the payment arrives with the restart.
    // Focus is lost just after the press, when the finished run must not be stored again.
    Play(R"(until text "Defeat" 3
            expect text "71"
            expect state soft == 0
            press @restart
            focus off
            focus on)");
    EXPECT_FALSE(HasSnapshot());

    Play(R"(wait 3
            until scene GameScene
            expect state soft == 71
            expect state hard == 150
            expect state player.kills == 0)");
    EXPECT_TRUE(Save().UnlockedFeaturesNotifications.Contains(Unlocks::Spire));
    EXPECT_FALSE(Save().UnlockedStages.Contains(LevelIds::Level2));
    // value() throws if nothing was recorded, so a defeat has to leave a time as well.
    EXPECT_LT(BestTime().value(), 60);
}

TEST_F(RunTest, RevivesByCurrencyAndByAdUntilTheOffersAreUsedUp) {
    StartRun();
    Die();
    // The balance of 150 pays the price of 100 once. The 50 left over is too little for the second
    // offer, which is why its currency button is disabled and only the ad remains.
    Play(R"(press @revive-currency
            expect state hard == 50
            expect state paused == false
            expect state player.health > 0
            wait 5)");

    Die();
    Play("until control @revive-ad");
    EXPECT_FALSE(UiInspector::FindByName("revive-currency")->interactable);
    Play(R"(tap @revive-ad
            until state player.health > 0 15
            wait 5
            expect gone "Defeat")");

    Die();
    // Both of the two revives are spent, so defeat follows without another offer.
    Play(R"(until text "Defeat" 2.5)");
}

TEST_F(RunTest, TheOfferSurvivesALossOfFocusAndEndsWithItsCountdown) {
    StartRun();
    Die();
    // The offer is still up 3.5 s after focus returns and must give way to defeat within one more
    // second. The game stays paused across that change.
    Play(R"(until text "Get back up?" 3
            focus off
            focus on
            wait 3.5
            expect text "Get back up?"
            until text "Defeat" 1
            expect state paused == true)");
}

TEST_F(RunTest, NeitherHealthNorAChestReachesAFallenPlayerUntilHeIsRevived) {
    StartRun();
    // Damage equal to the maximum brings health to exactly 0, so any healing by the pickup of 30
    // at the player's feet would show.
    PlayerManager::Instance()->TakeDamage(PlayerManager::Instance()->MaxHealth().Value());
    CollectibleManager& ground = *CollectibleManager::Instance();
    const Vec3 here = PlayerManager::Instance()->Host().Position();
    ground.SpawnCollectible(CollectibleType::Health, here, {.value = 30});
    ground.SpawnCollectible(CollectibleType::Chest, here);
    // The chest lies there unopened as long as the player is down, and opens by itself soon after
    // the revival.
    Play(R"(until text "Get back up?" 3
            expect state player.health == 0
            expect gone "Tap to skip"
            press @revive-currency
            until text "Tap to skip" 2)");
}

TEST_F(RunTest, NoSnapshotIsStoredBeforeTheRunIsReadyOrAfterItIsLeft) {
    // The manager exists some time before the run is ready. The focus change is sent to it
    // directly to hit that gap.
    ASSERT_TRUE(RunUntil([] { return GameManager::Instance() != nullptr; }, 60));
    GameManager::Instance()->OnFocusChanged(false);
    EXPECT_FALSE(HasSnapshot());

    StartRun();
    Earn(130, 40);
    Play("focus off\nfocus on");
    EXPECT_TRUE(HasSnapshot());

    // Focus is lost while the run is being left, which must not store it anew. The snapshot from
    // before is gone too, and a run that was left pays nothing and records no time.
    Play("press @leave\nfocus off\nfocus on\nuntil scene MainMenu\nexpect state soft == 0");
    EXPECT_FALSE(HasSnapshot());
    EXPECT_FALSE(BestTime());
}

TEST_F(RunTest, LeavingARunClearsItsWaveTimetable) {
    StartRun();
    // The same timetable is asked again in the main menu, so rows or a pause left in it would
    // reach the next run.
    WaveTimetable& timetable = Services::Get<WaveTimetable>();
    float nextTime = 0;
    const EnemyWave* const* nextRow = nullptr;
    ASSERT_TRUE(timetable.TryGetNextEventInfo(nextTime, nextRow));
    EXPECT_EQ(nextTime, 615);
    timetable.Pause(); // as an event row does

    Play("press @pause\npress @leave\nuntil scene MainMenu");
    EXPECT_FALSE(timetable.TryGetNextEventInfo(nextTime, nextRow));
    EXPECT_FALSE(timetable.IsPaused());
    EXPECT_FALSE(Services::Get<TimeService>().PauseLevelTime);
}

TEST_F(RunTest, ThePauseMenuShowsAppliesAndStoresTheSettings) {
    StartRun();
    for (const bool higherFps : {true, false}) {
        // Set while the menu is closed, so its toggle has to pick up the current value on opening.
        // Two rounds with opposite values rule out a lucky default.
        GameSettings::SetHigherFPS(higherFps);
        Play("press @pause");
        UIGameplayPauseMenu& menu = *FindFirst<UIGameplayPauseMenu>();
        EXPECT_EQ(menu._fpsToggle->IsOn(), higherFps);
        menu._musicSlider->SetValue(0.5f);
        menu._bloodSlider->SetValue(0);
        Play("expect state paused == true\npress @continue\nexpect state paused == false");
    }
    // Half volume in decibels: 20 * log10(0.5) is about -6.02.
    EXPECT_NEAR(*Engine::Get<AudioService>().MasterMixer().GetFloat(AudioMixer::MusicVolume), -6.02f, 0.01f);
    EXPECT_EQ(SoundSettings::MusicVolume(), 0.5f);
    EXPECT_EQ(SoundSettings::BloodLevel(), 0);
    EXPECT_EQ(GameManager::Instance()->BloodLevel, 0);
}

TEST_F(RunTest, AnEventTakesTheTimersPlaceAndIconsBeyondTheSlotsAreIgnored) {
    StartRun();
    GameEvents::OnGameEventStart.Invoke("Slay the beast");
    Play("expect text \"Slay the beast\"\nexpect gone \":\"");
    GameEvents::OnGameEventEnd.Invoke("");
    // Just over ten of the 615 seconds' minutes are left, so the returned timer shows 10.
    Play("expect gone \"Slay the beast\"\nexpect text \"10\"");

    UIGameplayController& hud = *UIManager::Instance()->gameplayUI;
    const auto icons = [&hud] {
        return std::ranges::count_if(hud._ownedItemViews, [](const auto& view) { return view->IsActiveAndEnabled(); });
    };
    EXPECT_EQ(icons(), 1);
    for (const WeaponType type : {WeaponType::PeaceMakers, WeaponType::SweetCider, WeaponType::SweetCider})
        DebugManager::UpgradeWeapon(type);
    // Three upgrades add a single icon: the second SweetCider shares the slot of the first, and
    // PeaceMakers brings no new one.
    EXPECT_EQ(icons(), 2);
    // The index equals the number of slots, one past the last.
    hud.AddOwnedItem({.levels = {{.sprite = "PeaceMakers"}}}, static_cast<int>(hud._ownedItemViews.size()));
    EXPECT_TRUE(console.errors.empty());
}

TEST_F(RunTest, AFadingWarningLeavesTheLevelUpScreenOpen) {
    StartRun();
    PlayerManager::Instance()->AddXp(1000);
    const auto isChoosing = [] { return Services::Get<UIStateService>().IsActive(RunStates::LevelUp); };
    ASSERT_TRUE(RunUntil(isChoosing));
    // The warning and the level-up screen are separate: closing the one must not take the other's
    // state with it.
    UIManager::Instance()->gameEventWarningUI->FadeOut();
    Wait(1);
    EXPECT_TRUE(isChoosing());
}

TEST_F(RunTest, TheLoadingCoverSaysWhenTheGameDataCannotBeLoaded) {
    session.EditConfig("levels.json", "MapFiles", Json::Parse("[]")); // no map for any stage
    Play(R"(until text "game data could not be loaded")");
    EXPECT_FALSE(GameManager::Instance()->IsGameReady());
}

// A tuning file that cannot be read leaves its part of the game empty: the run does not start on it, and says so.
class UnreadableTuningTest : public RunTest, public testing::WithParamInterface<const char*> {};

TEST_P(UnreadableTuningTest, KeepsTheRunFromStartingAndSaysSo) {
    // One unknown key is enough to make a tuning file count as unreadable.
    session.EditConfig(GetParam(), "Unknown", Json(1));
    Play(R"(until text "game data could not be loaded")");
    EXPECT_FALSE(GameManager::Instance()->IsGameReady());
    EXPECT_THAT(console.errors, testing::Contains(testing::HasSubstr("The run cannot start")));
}

INSTANTIATE_TEST_SUITE_P(Files, UnreadableTuningTest,
                         testing::Values("player.json", "camera.json", "enemies.json", "bosses.json", "vfx.json",
                                         "weapons.json", "collectibles.json", "levels.json"),
                         [](const auto& file) {
                             // GoogleTest allows no dots in test names, so "player.json" becomes
                             // "player".
                             return std::string(file.param).substr(0, std::string(file.param).find('.'));
                         });

// Were the map's pages held only once it is placed, the texture would be made twice as a run starts: a hitch.
TEST_F(RunTest, TheFirstFrameOfARunHoldsItsMapsArt) {
    const Atlas& atlas = Atlas::Get();
    const auto drawnInGame = [&] {
        const Atlas::Pages kept = Renderer::Get().LastFrame().keptPages;
        // The scene can be active before a frame of it has been drawn, hence the second condition
        // on the pages the last frame kept.
        return Engine::Get<SceneLoader>().ActiveScene() == "GameScene" &&
               (kept & atlas.PagesOf("GameScene")) == atlas.PagesOf("GameScene");
    };
    ASSERT_TRUE(RunUntil(drawnInGame, 60));
    const Atlas::Pages map = atlas.PagesOf("Desert");
    // With no pages at all the next check would pass without proving anything.
    EXPECT_TRUE(map.any());
    EXPECT_EQ(Renderer::Get().LastFrame().keptPages & map, map);
}

} // namespace Game
