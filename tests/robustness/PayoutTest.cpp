#include <csignal>

#include "combat/characters/PlayerManager.h"
#include "core/currency/CurrencyService.h"
#include "core/save/GameRunService.h"
#include "flow/GameProgression.h"
#include "platform/base/Text.h"
#include "playtest/Eyes.h"
#include "robustness/Installation.h"
#include "robustness/KillPoints.h"

// A run pays out in a few steps of writing, and the game may die after any of them. Whichever it is, the next launch
// has the payout exactly once: never lost, and never offered again as a run to resume.
namespace Testing {
namespace {

void Say(std::string_view line) {
    fmt::print("{}\n", line);
    std::fflush(stdout);
}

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
};

// Resumes the stored run, stores it again with this launch's name, and settles it.
void ResumeAndSettle(Session& session, const Ending& ending, const std::string& dataFolder, int killAfterStep) {
    Play(session, R"(press "Yes"
                     until scene GameScene
                     press @continue
                     bot 2
                     focus off
                     focus on)");
    ending.reach(session);
    Say("before " + Balances());
    KillPoints::Arm(dataFolder, killAfterStep);
    ending.settle(session);
    session.Wait(1); // for any late write
    Say(fmt::format("steps {}", KillPoints::StepsTaken()));
    Say("story " + ReplaceAll(Trim(KillPoints::Story()), "\n", ", "));
    Say("paid " + Balances());
}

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
                auto game = std::make_unique<Installation>();
                game->CopyDataOf(veteran);
                const Outcome outcome = game->Launch(
                    [&](Session& session) { ResumeAndSettle(session, ending, game->data.Root(), killAfterStep); },
                    seed);
                return std::pair(std::move(game), outcome);
            };
            const auto [reference, settled] = play(0);
            ASSERT_THAT(settled, EndedWell());
            const std::string before = Told(settled.output, "before"), paid = Told(settled.output, "paid");
            ASSERT_NE(before, paid) << settled.output;
            const int steps = ParseInt(Told(settled.output, "steps")).value_or(0);
            ASSERT_GT(steps, 0) << settled.output;

            int snapshotsLeftBehind = 0;
            for (int step = 1; step <= steps; ++step) {
                SCOPED_TRACE(fmt::format("killed after step {} of: {}", step, Told(settled.output, "story")));
                const auto [game, killed] = play(step);
                ASSERT_EQ(killed.exitCode, 128 + SIGKILL) << killed.output;
                EXPECT_EQ(Told(killed.output, "before"), before);
                snapshotsLeftBehind += game->data.Exists(GameRunService::CacheFile);
                const Outcome next = game->Launch(ReportNextLaunch, seed);
                ASSERT_THAT(next, EndedWell());
                EXPECT_EQ(Told(next.output, "offered"), "false");
                EXPECT_EQ(Told(next.output, "found"), paid) << "paid before: " << before;
            }
            Say(fmt::format(
                "{}: {} kills, after each step of: {}; {} left the snapshot, which the next launch removed; "
                "each launch after found {} (from {}) and no run to resume",
                ending.name, steps, Told(settled.output, "story"), snapshotsLeftBehind, paid, before));
        }
    }
}

} // namespace
} // namespace Testing
