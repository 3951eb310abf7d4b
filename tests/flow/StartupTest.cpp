/*
 * Follows the launch from the first scene to the main menu or into a run, under varied conditions:
 * a stored run, a silent or slow back end, the developer canvas, changed hosted values. Helpers
 * step in while the first scene is still up, because what they set decides where start-up leads.
 * Outcomes are read from the active scene, the console, the service journals and the saved record.
 */
#include <atomic>
#include <set>

#include "GameTest.h"
#include "app/screens/CompanionPickerScreen.h"
#include "combat/characters/GameCharacterData.h"
#include "companion/CompanionManager.h"
#include "core/save/GameRunService.h"
#include "core/save/SaveService.h"
#include "flow/GameManager.h"
#include "flow/GameModeSelection.h"
#include "flow/SceneHolder.h"
#include "flow/SceneTransitionManager.h"
#include "flow/meta/MicroAchievementsService.h"
#include "flow/meta/TutorialService.h"
#include "flow/meta/Unlocks.h"
#include "flow/ui/UIAICOSelection.h"
#include "platform/hosted/Device.h"
#include "platform/hosted/NotificationCenter.h"
#include "platform/ui/UIStateService.h"
#include "support/JournalEntries.h"
#include "support/LoopbackServer.h"

namespace Game {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class StartupTest : public GameTest {
protected:
    // Launches as somebody who has played before; start-up is still under way on return.
    void LaunchAsReturningPlayer() {
        // The service is reached only once the first scene is up, and the step has to be marked
        // before start-up chooses where to go.
        Play("until scene InitScene");
        Services::Get<TutorialService>().SetPlayedTutorial(TutorialStep::HOW_TO_MOVE);
    }

    // The version matches the running application, so only the stage or the database name can make
    // a stored run unfit.
    static void StoreRun(int stage, std::string database = "cindervale") {
        BattleGameData run;
        run.Level = stage;
        run.Version = Device::ApplicationVersion();
        run.DatabaseName = std::move(database);
        Services::Get<GameRunService>().Store(run);
    }

    static bool IsRunStored() { return Services::Get<GameRunService>().IsGameRunCacheAvailable(); }

    // The start screen's own choice held back, as a tester's device would have it.
    void OpenDeveloperCanvas() {
        Play("until scene InitScene");
        GameModeSelection& selection = *FindAll<GameModeSelection>().at(0);
        // The selection is disabled and its routines are stopped before the wait, so it cannot
        // move on by itself in that second.
        selection.SetEnabled(false);
        selection.StopAllRoutines();
        Wait(1);
        selection.ShowDeveloperCanvas();
    }
};

TEST_F(StartupTest, AReturningPlayerReachesTheMenuWithEveryServiceStarted) {
    LaunchAsReturningPlayer();
    Play("until scene MainMenu 5");

    EXPECT_THAT(console.errors, IsEmpty());
    // Counts of exactly one also catch a service that is started twice.
    EXPECT_EQ(console.Count("CustomDimensions: cindervale:Production:standard"), 1);
    EXPECT_EQ(console.Count("Rewarded ad loaded"), 1);
    EXPECT_EQ(console.Count("Stage01:Start"), 0);
    // ElementsAre fixes the order and allows no further events.
    EXPECT_THAT(JournalEntries("game-analytics", "design"),
                ElementsAre("FTUX:SplashScreen:Loading", "SplashScreen:Loading", "QualityLevel",
                            "PlayerSettings:PushNotifications:PermissionRequested",
                            "PlayerSettings:PushNotifications:Opt-In"));
    EXPECT_THAT(JournalEntries("game-services", "signIn"), ElementsAre("Automatic"));
}

// A host that takes every connection and never answers.
struct SilentHost {
    const Testing::LoopbackServer host{[](const auto&) { return Testing::LoopbackServer::Response{.Stalls = true}; }};
};

// Bases are constructed in the order listed, so the host is already listening when GameTest
// receives its address, and it is torn down after the game.
class SilentBackEndTest : protected SilentHost, public GameTest {
protected:
    SilentBackEndTest() : GameTest({.settings = {.Backend = host.Url()}}) {}
};

// Five tries a second apart still, but a back end that has once kept silent gets a short time for each later request.
// The splash and the loading cover keep their art to themselves meanwhile.
TEST_F(SilentBackEndTest, TheMenuIsAQuarterMinuteAwayAndTheRunLoadsFromTheShippedData) {
    Play("until scene InitScene");
    Services::Get<TutorialService>().SetPlayedTutorial(TutorialStep::HOW_TO_MOVE);
    std::set<std::string> notices;
    // Gathers each on-screen text that mentions the back end. It runs with every poll through the
    // comma operators below, so a notice that appears only briefly is caught as well.
    const auto noteNotices = [&] {
        for (const Json& text : State("texts"))
            if (text.AsText().find("back end") != std::string::npos)
                notices.insert(text.AsText());
    };
    // The 16 seconds bound all five tries together with the rest of start-up.
    EXPECT_TRUE(RunUntil([&] { return noteNotices(), State("scene").AsText() == "MainMenu"; }, 16));
    EXPECT_EQ(console.Count("failed. Retrying in 1 seconds..."), 5);

    Play("press @play");
    EXPECT_TRUE(RunUntil([&] { return noteNotices(), console.Count("[GameDataLoader] Remote fetch failed") > 0; }, 4));
    Play("until scene GameScene 3");
    EXPECT_EQ(console.Count("[GameDataLoader] Remote fetch failed"), 1);
    EXPECT_THAT(notices, IsEmpty());
}

// A host whose link was dead for the first request and is slow after it: each answer takes a second.
struct SlowHost {
    // Declared before the host, whose handler uses it through this: it is initialised first and
    // destroyed last.
    std::atomic<int> requests = 0;
    const Testing::LoopbackServer host{
        [this, serve = Testing::LoopbackServer::ServeFolder(CINDERVALE_CONTENT_DIR "/backend")](const auto& request) {
            Testing::LoopbackServer::Response response = serve(request);
            // Only the first request stalls; the count goes on rising, so later ones are merely
            // delayed.
            response.Stalls = ++requests == 1;
            response.DelaySeconds = 1;
            return response;
        }};
};

class SlowBackEndTest : protected SlowHost, public GameTest {
protected:
    SlowBackEndTest() : GameTest({.settings = {.Backend = host.Url()}}) {}
};

TEST_F(SlowBackEndTest, AfterOneTimeOutTheHostsSlowAnswersServeTheLaunchAndTheRun) {
    Play("until scene InitScene");
    Services::Get<TutorialService>().SetPlayedTutorial(TutorialStep::HOW_TO_MOVE);
    Play(R"(until scene MainMenu
            press @play
            until scene GameScene)");
    // The one-second answers have to fit into the shorter time allowed after the first silence, or
    // the shipped data would be used instead.
    EXPECT_EQ(console.Count("[Firebase] Data fetched and activated successfully!"), 1);
    EXPECT_EQ(console.Count("[StageManager] StageSetup loaded. stages"), 1);
    EXPECT_EQ(console.Count("Remote fetch failed"), 0);
    EXPECT_TRUE(scratch.Exists("data/cindervale.json")) << "the hosted database, as cleaned";
}

TEST_F(StartupTest, ATransitionAskedForDuringAnotherIsIgnored) {
    LaunchAsReturningPlayer();
    // Half a second after initialisation the change to the menu is under way, so the request below
    // comes in the middle of it. Had it been queued instead of ignored, the wait of 3 s would
    // reveal the game scene.
    Play("until log \"InitializationManager finished\"\nwait 0.5");
    SceneTransitionManager::Instance()->Transition(TransitionStates::MainToGame);
    Play("until scene MainMenu 5\nwait 3\nexpect scene MainMenu");

    EXPECT_TRUE(SceneHolder::IsPreviousScene(SceneNames::InitScene));
    // A value outside the known transitions throws and leaves the scene as it is.
    EXPECT_THROW(SceneTransitionManager::Instance()->Transition(static_cast<TransitionStates>(4)), std::out_of_range);
    Play("expect scene MainMenu");
}

TEST_F(StartupTest, AcceptingTheResumeOfferHeadsForTheStoredStage) {
    LaunchAsReturningPlayer();
    StoreRun(2);
    // The offer holds start-up in the first scene until it is answered, so 3 s of waiting change
    // nothing.
    Play("until text \"Resume?\"\nwait 3\nexpect scene InitScene\ntap \"Yes\"");
    EXPECT_EQ(GameModeHolder::LevelChoice, 2);
    EXPECT_TRUE(Services::Get<GameRunService>().IsLoadRequested());
}

TEST_F(StartupTest, DecliningTheResumeOfferDeletesTheRun) {
    LaunchAsReturningPlayer();
    StoreRun(1);
    Play("press \"No\"\nuntil scene MainMenu 5");
    EXPECT_FALSE(IsRunStored());
}

TEST_F(StartupTest, ARunOfAnotherDatabaseIsKeptButNotOffered) {
    LaunchAsReturningPlayer();
    StoreRun(1, "another");
    // Nobody answers an offer here; reaching the menu in time shows that none was made.
    Play("until scene MainMenu 5");
    EXPECT_TRUE(IsRunStored());
}

TEST_F(StartupTest, ARunOnAStageThatIsGoneIsDropped) {
    LaunchAsReturningPlayer();
    // No stage 99 exists, so the run could not be resumed; unlike one from another database, it is
    // deleted.
    StoreRun(99);
    Play("until scene MainMenu 5");
    EXPECT_FALSE(IsRunStored());
}

TEST_F(StartupTest, TheDeveloperCanvasLeadsEvenANewPlayerToTheMenu) {
    // The tutorial is deliberately not marked as played, which leaves this a new player.
    OpenDeveloperCanvas();
    Play(R"(press "SAVE RUN SERVICE ENABLED"
            expect text "SAVE RUN SERVICE DISABLED"
            tap @quality-high
            tap @main-menu
            until scene MainMenu 5
            expect gone "Developer")");
    EXPECT_EQ(Device::Get().qualityLevel, 2);
}

// The testers' shortcut opens all that victories would, and a moment later reaches every stage's goals.
TEST_F(StartupTest, UnlockAllOpensEveryStageAndThenReachesItsGoals) {
    OpenDeveloperCanvas();
    Play("tap @unlock-all");

    // A reference to the live record, so the checks after the wait see later changes.
    const PlayerSaveContainer& save = Services::Get<SaveService>().Record();
    const auto& goals = Services::Get<MicroAchievementsService>();
    EXPECT_TRUE(save.UnlockedFeatures.Contains(Unlocks::Spire));
    EXPECT_TRUE(save.UnlockedCharacters.Contains(Unlocks::Clara));
    EXPECT_TRUE(save.UnlockedStagesNotifications.Contains(LevelIds::Level2));
    // These two checks must come straight after the tap, before the delayed part has run.
    EXPECT_FALSE(goals.GetLongestSurvivalTime("level_003"));
    EXPECT_FALSE(save.UnlockedStages.Contains("level_003"));

    Wait(1.1f);
    for (const char* stage : {"level_001", "level_002", "level_003"}) {
        EXPECT_TRUE(save.UnlockedStages.Contains(stage)) << stage;
        EXPECT_EQ(goals.GetLongestSurvivalTime(stage), 900.0f) << stage;
    }
}

TEST_F(StartupTest, RemindersTakeTheHostedTimesInWholeHoursUpToTheFirstMissingOne) {
    SetAttribute("LocalNotification_1_Time", "23.9");
    SetAttribute("LocalNotification_3_Time", "1e3");
    // Beyond a gap, so never read.
    EditDatabase("GameParameters.0.data.+", R"({"key": "LocalNotification_5_Text", "value": "Nell is waiting."})");
    // Reminder 4 is missing, so reading stops after 3. If this text were taken for a time, the
    // error count below would show it.
    EditDatabase("GameParameters.0.data.+", R"({"key": "LocalNotification_5_Time", "value": "soon"})");
    StartRun();

    const std::vector<Notification>& reminders = NotificationCenter::Get().Scheduled();
    std::vector<long> hours;
    for (const Notification& reminder : reminders)
        hours.push_back(std::chrono::ceil<std::chrono::hours>(reminder.fireTime - Clock::WallTime()).count());
    EXPECT_THAT(hours, ElementsAre(23, 72, 1000));
    EXPECT_EQ(State("errors"), Json(0));
}

TEST_F(StartupTest, TheCompanionPickerPausesAndWrapsAround) {
    StartRun();
    std::vector<GameCharacterData*>& companions = GameManager::Instance()->activeAicoCharacters;
    // Two entries are enough to make wrapping visible; if one has to be added, it repeats the
    // first companion.
    companions.resize(2, companions.at(0));
    CompanionManager::Instance()->NumActiveAICOs = 2;
    // Being static, it can be used in the lambda without a capture.
    static constexpr UIState Picking{"Picking", "Play"};
    const auto& picker = *Instantiate("picker", nullptr, [](SceneObject& root) {
                              BuildCompanionPickerScreen(root, Picking, RunStates::Gameplay);
                          }).GetInChildren<UIAICOSelection>();
    Services::Get<UIStateService>().SetState(Picking, true);
    // Two companions ride along, so only the first two of the three places count; the third stays
    // at 0 and hidden.
    EXPECT_THAT(picker.Selections(), ElementsAre(0, 1, 0));

    // With two choices, left from 0 wraps to 1 and right from 1 wraps to 0.
    Play("press @companion-0-left\npress @companion-1-right\nexpect state paused == true");
    EXPECT_THAT(picker.Selections(), ElementsAre(1, 0, 0));
    EXPECT_FALSE(picker.containers[2]->Host().IsActive());
    Play("tap \"RIDE OUT\"\nuntil state paused == false 1");
}

} // namespace

} // namespace Game
