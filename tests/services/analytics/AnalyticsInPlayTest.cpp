/*
 * Plays the game by script and checks the analytics events it reports, in the console log and in
 * the journals of the sinks. The log is the reference: LoggedNames() strips it to bare event
 * names, which are compared with an expected order or with the names rebuilt from the journals.
 * Pulses() and SkipTo() do the same for the events tied to level time. Wave and attribute edits
 * come before Play(), so that the level starts with them.
 */
#include "GameTest.h"
#include "combat/characters/PlayerManager.h"
#include "combat/characters/PlayerMoveController.h"
#include "core/time/TimeService.h"
#include "flow/GameEvents.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/PulseSender.h"
#include "support/JournalEntries.h"

namespace Game {

namespace {

using Names = std::vector<std::string>;

// What a new player's first run and first visit to the spire report, among other things.
const Names FirstPlayThrough{
    "FTUX:SplashScreen:Loading",
    "SplashScreen:Loading",
    "QualityLevel",
    "Stage01:Start",
    "FTUX:SplashScreen:Done",
    "SplashScreen:Done",
    "FTUX:NRIntro:Loading",
    "FTUX:NRIntro:Done",
    "FTUX:Stage_1:ControlsTutDone",
    "FTUX:Stage_1:LevelUp_Tut:SelectCharacter",
    "Stage01:LevelUp02:Time",
    "FTUX:Stage_1:LevelUp_Tut:SelectSkill",
    "FTUX:Stage_1:LevelUp_Tut:Upgrade",
    "FTUX:Stage_1:FTUXComplete",
    "Stage01:LevelUp02:PlayerSkillCount",
    "Stage01:LevelUp02:AICOSkillCount",
    "Stage01:Chest:PickUp",
    "Stage01:Chest:Spin",
    "Stage01:Chest:SpinDone",
    "Stage01:Chest:PopupClose",
    "Stage01:PlayerHP90:Time",
    "Stage01:PlayerHP0:EnemiesKilled",
    "Stage01:Revive:PaidWithCurrency",
    "Stage01:Pulse30:PlayerHealth",
    "Stage01:Pulse30:Start",
    "Stage01:FinalBoss:Start",
    "TotalEnemyKilled",
    "SurvivalTime",
    "TotalDamageInflictedToEnemies",
    "GemsDropped",
    "Stage01:Complete",
    "Stage01:FinalBoss:Complete",
    "SacredSpire:UnlockedPopup",
    "SacredSpire:UnlockedPopupClosed",
    "Stage02:Unlock:Stage02UnlockedPopup",
    "Stage02:Unlock:Stage02UnlockedPopupClosed",
    "SacredSpire:1stVisit",
    "SacredSpire:FeatureAccessed:Time",
    "SacredSpire:FeatureAccessed:Coins",
    "SPIRE:Health:Complete",
    "SPIRE:TotalSpireLevel:Complete",
    "SacredSpire:UpgradePurchased:Health",
    "SacredSpire:FeatureExited",
    "Stage02:Start",
    "Stage02:Unlock:Stage021stVisit",
};

// The game-analytics journal, with each event named as the log names it.
Names GameAnalyticsNames() {
    Names names;
    // The journal must exist by now, as the result is dereferenced unchecked. Trimming drops the
    // newline at the end, which could otherwise leave an empty line to parse.
    for (const std::string& line : Split(Trim(*Files::Data().ReadIfExists("game-analytics.jsonl")), '\n')) {
        const Json entry = Json::Parse(line);
        if (const Json* id = entry.Find("design"))
            names.push_back(id->AsText());
        // A progression entry keeps its status apart from its parts, so the name is put together
        // again: the part "Stage01" with the status Start gives "Stage01:Start". Entries of
        // neither kind are passed over.
        if (const Json* parts = entry.Find("progression"))
            names.push_back(Join(FromJson<Names>(*parts), ":") + ":" +
                            EnumName(static_cast<ProgressionStatus>(FromJson<int>(entry["status"]))));
    }
    return names;
}

// In the form that app analytics gets, but for the colon that a pulse's name keeps.
std::string AppAnalyticsName(const std::string& name) {
    // The status moves from the end to the front: "Stage01:FinalBoss:Start" becomes
    // "progression_start_stage01_finalboss". A name without one, such as "Stage01:Chest:Spin",
    // becomes "design_stage01_chest_spin".
    const std::string flat = ToLower(ReplaceAll(name, ":", "_"));
    for (const std::string status : {"_start", "_complete", "_fail"})
        if (flat.ends_with(status))
            return "progression" + status + "_" + flat.substr(0, flat.size() - status.size());
    return "design_" + flat;
}

// Other events may stand between the expected ones. Each search begins at the previous match, not
// after it, so a name listed twice in a row needs only one entry.
testing::AssertionResult HoldsInOrder(const Names& names, const Names& expected) {
    auto next = names.begin();
    for (const std::string& name : expected)
        if (next = std::find(next, names.end(), name); next == names.end())
            return testing::AssertionFailure() << name << " is missing or early in:\n" << Join(names, "\n");
    return testing::AssertionSuccess();
}

class AnalyticsInPlayTest : public GameTest {
protected:
    AnalyticsInPlayTest() {
        // A boss at 600 seconds and a first level that takes 1000 XP keep both out of the way of
        // tests that don't ask for them.
        SetBossTime(600);
        EditDatabase("LevelingData.0.Data", R"([{"XpToCollect": 1000}])");
    }

    // The boss is the only enemy.
    void SetBossTime(int seconds) {
        // The text goes through fmt, so doubled braces stand for single ones in the JSON and only
        // the lone pair takes the seconds.
        SetWaves(fmt::format(R"([{{"Time": {}, "Name": "Boss_Bull", "ShapeType": "Circle", "Radius": 0.4,
            "PositionMode": "Absolute", "EnemySize": 1, "EnemyHealth": 20, "EnemySpeed": 3, "EnemyDamage": 1,
            "AttackStrategy": "TargetPlayerStrategy"}}])",
                             seconds));
    }

    // The logged events without their values.
    Names LoggedNames() const {
        constexpr std::string_view Tag = "[Analytics] ";
        Names names;
        for (const std::string& line : console.lines) {
            if (!line.starts_with(Tag) || Contains(line, "CustomDimensions"))
                continue;
            // Only a number after the last colon is cut off: "Stage01:Pulse90:DistanceMoved:153"
            // loses its 153, while "Stage01:Start" stays whole. Without any colon, npos + 1 wraps
            // to 0, the whole line is no number, and nothing is cut.
            const size_t lastColon = line.rfind(':');
            const size_t end = ParseFloat(line.substr(lastColon + 1)) ? lastColon : line.size();
            names.push_back(line.substr(Tag.size(), end - Tag.size()));
        }
        return names;
    }

    // The times of the pulses so far, each of which must have come as seven design events and one progression event.
    std::vector<int> Pulses() const {
        std::vector<int> times;
        // Looks for each second in turn, so the times come out ascending whatever the order in the
        // log, and a pulse at 1000 or later goes unseen. The colon after the number keeps Pulse9
        // from matching Pulse90.
        for (int time = 0; time < 1000; ++time)
            if (const int events = console.Count(fmt::format("Stage01:Pulse{}:", time))) {
                EXPECT_EQ(events, 8) << time;
                times.push_back(time);
            }
        return times;
    }

    // Sets the level clock directly instead of playing up to that time. The short wait gives the
    // pulses that have become due the frames to be sent.
    void SkipTo(float levelTime) {
        Services::Get<TimeService>().Initialize(levelTime);
        Services::Get<TimeService>().FreePause(PlayerManager::Instance());
        Wait(0.2f);
    }
};

TEST_F(AnalyticsInPlayTest, AFirstPlayThroughReachesAllThreeSinksInOrder) {
    // Just past 30, so that the pulse at 30 seconds is reported before the boss appears.
    SetBossTime(31);
    SetAttribute("ReviveTimeTrigger", "0");
    // Three presses of DamagePlayer50 in the script are then enough to bring the player down to
    // the revive offer.
    EditDatabase("CharacterData.0.Data.0.Health", "100");
    Play(R"(bot 2 still
            key F1
            press "ShowDebugButton"
            press "Close"
            press @debug
            press @debug-level-up
            press @debug-close
            bot 1 still

            # The chest's zone lies straight ahead.
            press @debug
            press @debug-areas
            press @debug-close
            stick 0 1
            until log "Chest:PickUp" 5
            stick off
            bot 1 still

            key F1
            press "DamagePlayer50"
            wait 1
            press "DamagePlayer50"
            wait 1
            press "DamagePlayer50"
            press "Close"
            press @revive-currency
            until state player.health > 0
            bot 120 still
            press @continue
            until scene MainMenu

            # The spire, the second stage and Clara are announced.
            press @continue
            wait 1
            press @continue
            wait 1
            press @continue
            wait 1
            key F1
            press "Give1k2k"
            press "Close"
            press @tab-spire
            press @buy-health
            press @tab-stages
            press @next
            wait 1
            press @play
            until scene GameScene
            expect state errors == 0)");

    const Names logged = LoggedNames();
    EXPECT_TRUE(HoldsInOrder(logged, FirstPlayThrough));
    // The order check above lets extra events through; from here on each sink must match the log
    // exactly, in names, count and order.
    EXPECT_EQ(GameAnalyticsNames(), logged);
    Names expected, received;
    std::ranges::transform(logged, std::back_inserter(expected), AppAnalyticsName);
    // Evens out the colon in pulse names, which AppAnalyticsName() has already turned into an
    // underscore.
    for (const std::string& name : JournalEntries("app-analytics", "event"))
        received.push_back(ReplaceAll(name, ":", "_"));
    EXPECT_EQ(received, expected);
    EXPECT_THAT(JournalEntries("attribution", "event"),
                testing::ElementsAre("sng_tutorial_complete", "sng_ftux_complete", "sng_level1_complete"));
}

TEST_F(AnalyticsInPlayTest, OnlyTheDefeatScreenIsReportedAndLaterRevivesCountTheSecondsSinceIt) {
    SetAttribute("ReviveTimeTrigger", "0");
    Play("bot 2 still");
    PlayerManager::Instance()->TakeDamage(1000);
    Play(R"(press @revive-close
            until log "Stage01:Revive:DefeatPopupShow" 5)");
    // Read right after the popup is logged and before anything else runs, since the reported
    // seconds count from that moment.
    const double shownAt = Clock::Now();
    Play(R"(press @restart
            until scene GameScene
            bot 2 still)");
    PlayerManager::Instance()->TakeDamage(1000);
    Play(R"(press @revive-ad
            until log "Stage01:Revive:ReviveAdStarted" 1)");
    // The cast drops the fraction, so 7.8 seconds are expected as 7.
    const auto seconds = static_cast<int>(Clock::Now() - shownAt);
    EXPECT_THAT(console.lines,
                testing::Contains(fmt::format("[Analytics] Stage01:Revive:ReviveAdStarted:{}", seconds)));
    EXPECT_EQ(console.Count("Revive:DefeatPopupShow"), 1) << "the revive offers are no defeat screens";
}

TEST_F(AnalyticsInPlayTest, TheMovementTutorialCountsAsStartedOnlyIfPlayStartsUnderTheHint) {
    Play("until scene GameScene\nuntil text \"Drag to move\" 10");
    EXPECT_EQ(console.Count("ControlsTutStart"), 0) << "play started before the hint was up";
    // Invoked by hand now that the hint is up. The second call shows that the start is reported
    // only once.
    GameEvents::OnGameStart.Invoke();
    GameEvents::OnGameStart.Invoke();
    EXPECT_EQ(console.Count("ControlsTutStart"), 1);
}

TEST_F(AnalyticsInPlayTest, ADefeatInTheBossFightFailsBothOnce) {
    SetBossTime(1);
    // With no revives left, the defeat leads straight to the screen with the quit button.
    SetAttribute("ReviveCount", "0");
    Play("bot 2 still\nuntil log \"FinalBoss:Start\"");
    PlayerManager::Instance()->TakeDamage(1000);
    Play("press @quit\nuntil scene MainMenu");
    EXPECT_TRUE(HoldsInOrder(LoggedNames(), {"Stage01:Revive:DefeatPopupShow", "Stage01:Fail", "Stage01:FinalBoss:Fail",
                                             "TotalEnemyKilled", "GemsDropped"}));
    // The colon after Fail matches the value that follows it in the log. One line is the stage's,
    // the other the boss's.
    EXPECT_EQ(console.Count(":Fail:"), 2);
}

TEST_F(AnalyticsInPlayTest, PulsesComeQuicklyAtFirstAndThenByTheInterval) {
    Play("bot 2 still");
    // The fraction shows that the distance is reported in whole units, as 153.
    PlayerManager::Instance()->PlayerMoveController->TotalDistance = 153.9f;
    SkipTo(95);
    // Three pulses come 10 seconds apart, and from 30 on they come every 30 seconds.
    EXPECT_THAT(Pulses(), testing::ElementsAre(10, 20, 30, 60, 90));
    EXPECT_THAT(console.lines, testing::Contains("[Analytics] Stage01:Pulse90:DistanceMoved:153"));

    // One that joins late leaves out what is past, and keeps to the grid of its own interval.
    Destroy(FindFirst<PulseSender>()->Host());
    Wait(0.1f);
    // Forgets the first sender's pulses, as Pulses() would otherwise count them among those of the
    // new one.
    console.lines.clear();
    Instantiate("Pulses", nullptr, [](SceneObject& object) { object.Add<PulseSender>().pulseInterval = 45.9f; });
    SkipTo(190);
    // The pulses lie 45 seconds apart, so the interval of 45.9 counts as whole seconds; with the
    // fraction kept, the third would fall after 186.
    EXPECT_THAT(Pulses(), testing::ElementsAre(95, 140, 185));
}

} // namespace

} // namespace Game
