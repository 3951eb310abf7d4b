/*
 * Kills the game while it settles runs and right after it pays or charges, then asks the next
 * launch what it found. The tests about settling first play a reference without a kill, which
 * gives the number of steps and the balance to expect, then repeat it on a fresh copy of the same
 * installation with a kill after each step. The last test compares whole save records instead,
 * with one kill for each act. Code inside a launch runs in the child process, so results come back
 * as printed lines, a word and its value, that Told looks up.
 */
#include <csignal>

#include "combat/characters/PlayerManager.h"
#include "core/currency/CurrencyService.h"
#include "core/save/GameRunService.h"
#include "core/save/SaveService.h"
#include "flow/GameProgression.h"
#include "platform/base/Text.h"
#include "platform/hosted/AdClient.h"
#include "platform/hosted/StoreClient.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "playtest/Eyes.h"
#include "playtest/JsonPath.h"
#include "robustness/Installation.h"
#include "robustness/KillPoints.h"

// A run pays out in a few steps of writing, and the game may die after any of them. Whichever it is, the next launch
// has the payout exactly once: never lost, and never offered again as a run to resume.
namespace Testing {
namespace {

// SIGKILL gives the process no chance to empty its buffers, so a line that is not flushed at once
// could be missing from a killed launch.
void Say(std::string_view line) {
    fmt::print("{}\n", line);
    std::fflush(stdout);
}

// Soft currency first, then hard, as in "150 20". The tests compare the text as a whole, so a
// change in either shows.
std::string Balances() {
    auto& bank = Services::Get<CurrencyService>();
    return fmt::format("{} {}", bank.GetCurrencyAmount(CurrencyIds::SoftCurrency).Amount(),
                       bank.GetCurrencyAmount(CurrencyIds::HardCurrency).Amount());
}

// The value after "word " in the output.
std::string Told(const std::string& output, std::string_view word) {
    for (const std::string& line : Split(output, '\n'))
        if (line.starts_with(std::string(word) + " "))
            return line.substr(word.size() + 1);
    return "";
}

// The two halves exist so that the kill points can be armed between them. Both are plain function
// pointers, so the lambdas in the table cannot capture anything.
struct Ending {
    const char* name;
    // Up to the moment that settles the run, then the rest of the way to the menu.
    void (*reach)(Session&);
    void (*settle)(Session&);
};

const Ending Endings[] = {
    {"victory", [](Session&) {},
     [](Session& session) {
         GameProgression::Instance()->OnLevelEnded(); // as the boss's fall does
         Play(session, "until text \"Victory\" 5\npress @continue\nuntil scene MainMenu");
     }},
    {"defeat",
     [](Session& session) {
         PlayerManager::Instance()->TakeDamage(1'000'000);
         session.Until([] { return CanTap("@revive-close") || CanTap("@quit"); }, 10, "the end of the run");
         if (CanTap("@revive-close"))
             Play(session, "press @revive-close");
         Play(session, "until control @quit 5");
     },
     [](Session& session) { Play(session, "press @quit\nuntil scene MainMenu"); }},
    {"a quit at the revive offer",
     [](Session& session) {
         // Set before the damage, because this ending has to meet the offer, while the defeat
         // above copes with either case.
         GameProgression::Instance()->ReviveTimeTrigger = 0;
         PlayerManager::Instance()->TakeDamage(1'000'000);
         Play(session, "until control @revive-close 5");
     },
     [](Session& session) { session.Close(); }},
};

void SayKillPoints() {
    Say(fmt::format("steps {}", KillPoints::StepsTaken()));
    Say("story " + ReplaceAll(Trim(KillPoints::Story()), "\n", ", "));
}

constexpr std::string_view Resume = "press \"Yes\"\nuntil scene GameScene\npress @continue";

// Opens a run with the script, plays it, stores it (where it may be stored) and settles it.
void PlayAndSettle(Session& session, std::string_view opening, const Ending& ending, const std::string& dataFolder,
                   int killAfterStep) {
    Play(session, opening);
    // Losing focus makes the game store the run where it may, so a snapshot can be on the disk
    // when the run is settled.
    Play(session, "bot 2\nfocus off\nfocus on");
    ending.reach(session);
    Say("before " + Balances());
    // Armed after the run's own stores, so step 1 is the first write of the settling. Armed any
    // earlier, some kills would fall before anything was to be paid.
    KillPoints::Arm(dataFolder, killAfterStep);
    ending.settle(session);
    if (session.IsClosed()) // and what it paid is for the next launch to tell
        return SayKillPoints();
    session.Wait(1); // for any late write
    SayKillPoints();
    Say("paid " + Balances());
}

// Start-up ends in the offer or in the menu. The offer is only looked at, not answered, so a
// caller can still press Yes.
void ReportNextLaunch(Session& session) {
    session.Until([] { return CanTap("Yes") || SceneTakesInput("MainMenu"); }, 20, "start-up");
    Say(fmt::format("offered {}", CanTap("Yes")));
    Say("found " + Balances());
}

TEST(Storage, AKillAtAnyStepOfAPayoutLeavesItPaidExactlyOnce) {
    const Installation veteran;
    veteran.PlayIn(); // which leaves a run to resume
    for (const int seed : Rounds(1)) {
        for (const Ending& ending : Endings) {
            SCOPED_TRACE(fmt::format("{}, seed {}", ending.name, seed));
            const auto play = [&](int killAfterStep) {
                // The installation lives on the heap and is returned with the outcome, because its
                // folder is launched again after this launch has ended. A new copy for each call
                // keeps one kill from adding to another.
                auto game = std::make_unique<Installation>();
                game->CopyDataOf(veteran);
                const Outcome outcome = game->Launch(
                    [&](Session& session) { PlayAndSettle(session, Resume, ending, game->data.Root(), killAfterStep); },
                    seed);
                return std::pair(std::move(game), outcome);
            };
            const auto [reference, settled] = play(0);
            ASSERT_THAT(settled, EndedWell());
            const Outcome after = reference->Launch(ReportNextLaunch, seed);
            ASSERT_THAT(after, EndedWell());
            EXPECT_EQ(Told(after.output, "offered"), "false");
            const std::string before = Told(settled.output, "before"), paid = Told(after.output, "found");
            // An ending that closes the session says no paid line, so only the other endings can
            // be checked against what the next launch finds.
            if (const std::string told = Told(settled.output, "paid"); !told.empty()) {
                EXPECT_EQ(told, paid);
            }
            // If the payout changed nothing, a lost one could not be told from one that arrived.
            ASSERT_NE(before, paid) << settled.output;
            const int steps = ParseInt(Told(settled.output, "steps")).value_or(0);
            ASSERT_GT(steps, 0) << settled.output;

            int snapshotsLeftBehind = 0;
            for (int step = 1; step <= steps; ++step) {
                SCOPED_TRACE(fmt::format("killed after step {} of: {}", step, Told(settled.output, "story")));
                const auto [game, killed] = play(step);
                // 137 on Linux, where SIGKILL is 9. A launch that ended by itself would have taken
                // fewer steps than the reference, and would prove nothing about this step.
                ASSERT_EQ(killed.exitCode, 128 + SIGKILL) << killed.output;
                // The same data and seed must lead to the same balance, or paid from the reference
                // would not be the amount to expect here.
                EXPECT_EQ(Told(killed.output, "before"), before);
                // A leftover snapshot is counted, not failed: a kill may come before it is
                // removed, and what matters is that the next launch does not offer it.
                snapshotsLeftBehind += game->data.Exists(GameRunService::CacheFile);
                const Outcome next = game->Launch(ReportNextLaunch, seed);
                ASSERT_THAT(next, EndedWell());
                EXPECT_EQ(Told(next.output, "offered"), "false");
                // With "100 5" before and "140 5" paid, a lost payout would be found as "100 5"
                // and one paid twice as "180 5".
                EXPECT_EQ(Told(next.output, "found"), paid) << "paid before: " << before;
            }
            Say(fmt::format(
                "{}: {} kills, after each step of: {}; {} left the snapshot, which the next launch removed; "
                "each launch after found {} (from {}) and no run to resume",
                ending.name, steps, Told(settled.output, "story"), snapshotsLeftBehind, paid, before));
        }
    }
}

// Two rows of one harmless foe, the last at 10 s: a day whose stage is shorter than the stored run's clock.
constexpr std::string_view ShortStage = R"([
    {"Time": 5, "Name": "Monster_RattleSnake", "ShapeType": "Single", "MinimumCount": 2, "Radius": 6, "EnemySize": 1,
     "EnemyHealth": 1, "EnemySpeed": 1, "EnemyDamage": 0, "AttackStrategy": "TargetPlayerStrategy"},
    {"Time": 10, "Name": "Monster_RattleSnake", "ShapeType": "Single", "MinimumCount": 2, "Radius": 6, "EnemySize": 1,
     "EnemyHealth": 1, "EnemySpeed": 1, "EnemyDamage": 0, "AttackStrategy": "TargetPlayerStrategy"}])";

// The player chooses to resume a stored run on a day whose stage is too short for its clock. The run that starts in its
// place stores nothing over it, and is settled with a kill after each step of that. The next day, with the whole stage
// back, the launch has that run's payout exactly once and offers the stored run, whole.
TEST(Storage, ARunPlayedInPlaceOfAStoredOneKeptForLaterLosesNeither) {
    const Installation veteran;
    veteran.PlayIn();
    Json kept = Json::Parse(veteran.data.Read(GameRunService::CacheFile));
    // A clock of 200 lies far beyond the short stage, whose last row comes at 10, so the run
    // cannot go on there. The 74 kills are the mark by which the test knows the stored run again.
    kept.Set("Time", 200).Set("EnemiesKilled", 74);
    veteran.data.Write(GameRunService::CacheFile, kept.Dump());
    const std::string database = veteran.backend.Read("GameData/cindervale.json");
    Json shortDay = Json::Parse(database);
    SetValueAt(shortDay, "LevelData.0.Data", Json::Parse(ShortStage));
    for (const int seed : Rounds(1)) {
        for (const Ending& ending : Endings) {
            SCOPED_TRACE(fmt::format("{}, seed {}", ending.name, seed));
            const auto play = [&](int killAfterStep) {
                auto game = std::make_unique<Installation>();
                game->CopyDataOf(veteran);
                game->backend.Write("GameData/cindervale.json", shortDay.Dump());
                const Outcome outcome = game->Launch(
                    [&](Session& session) {
                        PlayAndSettle(session,
                                      "press \"Yes\"\nuntil scene GameScene\nuntil text \"Battle kept for later\" 5",
                                      ending, game->data.Root(), killAfterStep);
                    },
                    seed);
                // Put back once the launch is over, killed or not, so the relaunch in nextDay
                // meets the whole stage.
                game->backend.Write("GameData/cindervale.json", database); // the next day
                return std::pair(std::move(game), outcome);
            };
            const auto nextDay = [&](const Installation& game) {
                // Compared before the launch below, which resumes the run and may write the file
                // anew.
                EXPECT_EQ(game.data.Read(GameRunService::CacheFile), kept.Dump());
                return game.Launch(
                    [](Session& session) {
                        ReportNextLaunch(session);
                        Play(session, "press \"Yes\"\nuntil scene GameScene\nuntil text \"Paused\" 10");
                        // The run waits at its pause here, so the count is still the one that was
                        // stored.
                        Say(fmt::format("kills {}", PlayerManager::Instance()->EnemiesKilledTotal().Value()));
                    },
                    seed);
            };
            const auto [reference, settled] = play(0);
            ASSERT_THAT(settled, EndedWell()) << settled.output;
            const Outcome after = nextDay(*reference);
            ASSERT_THAT(after, EndedWell()) << after.output;
            EXPECT_EQ(Told(after.output, "offered"), "true");
            EXPECT_EQ(Told(after.output, "kills"), "74");
            const std::string before = Told(settled.output, "before"), paid = Told(after.output, "found");
            ASSERT_NE(before, paid) << settled.output;
            const int steps = ParseInt(Told(settled.output, "steps")).value_or(0);
            ASSERT_GT(steps, 0) << settled.output;
            for (int step = 1; step <= steps; ++step) {
                SCOPED_TRACE(fmt::format("killed after step {} of: {}", step, Told(settled.output, "story")));
                const auto [game, killed] = play(step);
                ASSERT_EQ(killed.exitCode, 128 + SIGKILL) << killed.output;
                const Outcome next = nextDay(*game);
                ASSERT_THAT(next, EndedWell()) << next.output;
                EXPECT_EQ(Told(next.output, "offered"), "true");
                EXPECT_EQ(Told(next.output, "found"), paid) << "paid before: " << before;
                EXPECT_EQ(Told(next.output, "kills"), "74");
            }
            Say(fmt::format("{}: {} kills, after each step of: {}; each next day found {} (from {}) and the stored run "
                            "whole",
                            ending.name, steps, Told(settled.output, "story"), paid, before));
        }
    }
}

// Each act that pays or charges, and the event right after which the game dies: the handlers that the game has
// subscribed before run first.
struct Act {
    const char* name;
    void (*reach)(Session&);
    void (*armKiller)(const Object& owner);
    const char* finish; // a script
};

void ToTheMenu(Session& session, std::string_view then) {
    Play(session, "press \"No\"\nuntil scene MainMenu");
    // Notices may follow one another, so the loop waits 2 seconds before each look and ends at the
    // first look that finds none.
    for (session.Wait(2); CanTap("@continue"); session.Wait(2)) // the notices of what has been unlocked
        Play(session, "press @continue");
    Play(session, then);
}

// The button has to exist by now, so the act must have reached its page first. The name stands
// without the @ that scripts put before it.
void KillAfterClickOn(const Object& owner, std::string_view name) {
    FindByName(name)->Get<Button>()->OnClick.Subscribe(owner, [] { std::raise(SIGKILL); });
}

// Buttons that settle the act in their own click are watched at the click. An ad or a store
// purchase pays at a later event, so those two are watched there.
const Act Acts[] = {
    {"a level of the spire", [](Session& session) { ToTheMenu(session, "press @tab-spire"); },
     [](const Object& owner) { KillAfterClickOn(owner, "buy-health"); }, "tap @buy-health"},
    {"a goal's reward", [](Session& session) { ToTheMenu(session, "wait 1"); },
     [](const Object& owner) { KillAfterClickOn(owner, "goal-5"); }, "tap @goal-5"},
    {"a pack for nuggets", [](Session& session) { ToTheMenu(session, "press @tab-shop"); },
     [](const Object& owner) { KillAfterClickOn(owner, "buy-coin-stack"); }, "tap @buy-coin-stack"},
    {"a pack for an ad", [](Session& session) { ToTheMenu(session, "press @tab-shop"); },
     [](const Object& owner) { AdClient::Get().OnRewardReceived.Subscribe(owner, [] { std::raise(SIGKILL); }); },
     "press @buy-ad-coins\nwait 20"},
    {"a product of the store",
     [](Session& session) {
         // The purchase is opened here but left for the finishing script to confirm, so that the
         // killer is armed before it completes.
         ToTheMenu(session, "press @tab-shop\ndrag 0.5 0.8 0.5 0.2\nwait 2\npress @buy-nuggets-small");
     },
     [](const Object& owner) {
         StoreClient::Get().OnPurchaseComplete.Subscribe(owner, [](const Product&) { std::raise(SIGKILL); });
     },
     "press @store-confirm\nwait 1"},
    {"a revive",
     [](Session& session) {
         // This act alone needs the stored run, so it takes the offer that the others decline. It
         // counts on the test's setting of ReviveTimeTrigger to 0 for the revive to be offered.
         Play(session, "press \"Yes\"\nuntil scene GameScene\npress @continue");
         PlayerManager::Instance()->TakeDamage(1'000'000);
         Play(session, "until control @revive-currency 10");
     },
     [](const Object& owner) { KillAfterClickOn(owner, "revive-currency"); }, "tap @revive-currency"},
};

TEST(Storage, WhatIsPaidOrChargedIsOnTheDiskAtOnce) {
    const Installation veteran;
    veteran.PlayIn(); // rich, with a goal to claim and a run to resume
    Json database = Json::Parse(veteran.backend.Read("GameData/cindervale.json"));
    // The path picks the entry by its key, not by its place in the list, and the value goes in as
    // the text "0", not as a number.
    SetValueAt(database, "GameParameters.0.data.key=ReviveTimeTrigger.value", Json("0"));
    veteran.backend.Write("GameData/cindervale.json", database.Dump());
    for (const Act& act : Acts) {
        SCOPED_TRACE(act.name);
        const auto play = [&](bool dies) {
            auto game = std::make_unique<Installation>();
            game->CopyDataOf(veteran);
            // The changed parameters sit in the backend folder, apart from the data that
            // CopyDataOf brings, so that folder is copied over whatever the new installation came
            // with.
            std::filesystem::copy(veteran.backend.Root(), game->backend.Root(),
                                  std::filesystem::copy_options::overwrite_existing |
                                      std::filesystem::copy_options::recursive);
            const Outcome outcome = game->Launch([&](Session& session) {
                session.Until([] { return CanTap("Yes"); }, 20, "the offer of the stored run");
                act.reach(session);
                Say("before " + ToJsonText(Services::Get<SaveService>().Record()));
                // Declared outside the condition, so that it outlives the finishing script;
                // inside, it would be gone before the event came.
                const Object owner;
                if (dies)
                    act.armKiller(owner);
                Play(session, act.finish);
                Say("after " + ToJsonText(Services::Get<SaveService>().Record()));
            });
            return std::pair(std::move(game), outcome);
        };
        const auto [reference, lived] = play(/*dies=*/false);
        ASSERT_THAT(lived, EndedWell());
        ASSERT_NE(Told(lived.output, "before"), Told(lived.output, "after"));

        const auto [game, killed] = play(/*dies=*/true);
        ASSERT_EQ(killed.exitCode, 128 + SIGKILL) << killed.output;
        const Outcome next = game->Launch([](Session& session) {
            session.Launch();
            Say("found " + ToJsonText(Services::Get<SaveService>().Record()));
        });
        EXPECT_EQ(Told(next.output, "found"), Told(lived.output, "after"));
    }
}

} // namespace
} // namespace Testing
