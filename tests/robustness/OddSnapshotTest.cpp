/*
 * Checks what becomes of a stored run when one value in it is spoiled. One installation plays
 * until it is killed, which leaves a snapshot; the test spoils a cell in copies of it and launches
 * the game on them. The first launch runs without a kill and prints how many steps it counted, and
 * that number drives the loop that kills a fresh copy after each step and launches it once more.
 * The child process and the test share printed lines, read back by Told, and the files of the
 * installation.
 */
#include <csignal>

#include "core/save/GameRunService.h"
#include "platform/base/Text.h"
#include "playtest/JsonPath.h"
#include "robustness/Installation.h"
#include "robustness/KillPoints.h"

// A stored run with one odd cell is resumed with that cell's default and the rest as it was, and is written whole at
// the next store. A kill at any step on the way leaves a run that the next launch offers again.
namespace Testing {
namespace {

constexpr const char* OddCopy = "gameRunCache.damaged-1.json";

// The value after "word " in the output.
std::string Told(const std::string& output, std::string_view word) {
    for (const std::string& line : Split(output, '\n'))
        if (line.starts_with(std::string(word) + " "))
            return line.substr(word.size() + 1);
    return "";
}

// The kill points are armed before the resume, so steps taken while the odd file is read count as
// well as those of the store that losing focus brings. With killAfterStep 0 the function gets to
// its end and prints its count.
void ResumeAndStore(Session& session, const std::string& dataFolder, int killAfterStep, std::string_view seen) {
    KillPoints::Arm(dataFolder, killAfterStep);
    Play(session, fmt::format(R"(until text "Resume?" 10
                                 press "Yes"
                                 until scene GameScene 10
                                 {}
                                 focus off)",
                              seen));
    session.Wait(1); // for any late write
    fmt::print("steps {}\nstory {}\n", KillPoints::StepsTaken(), ReplaceAll(Trim(KillPoints::Story()), "\n", ", "));
    std::fflush(stdout);
}

TEST(Snapshot, AnOddCellCostsOnlyItselfAndAKillAtAnyStepLosesNothing) {
    const Installation interrupted;
    ASSERT_THAT(
        interrupted.Launch([](Session& session) { Play(session, "until scene GameScene\nbot 30\nfocus off\nkill"); }),
        EndedWell());
    const Json stored = Json::Parse(interrupted.data.Read(GameRunService::CacheFile));
    const int kills = ToInt(stored["EnemiesKilled"].AsNumber());
    const int coins = ToInt(stored["CurrencyContainer"]["_currencyDefinitions"][1]["_amount"].AsNumber());
    ASSERT_EQ(stored["CurrencyContainer"]["_currencyDefinitions"][1]["_id"].AsText(), CurrencyIds::SoftCurrency);
    // Both counts must differ from the default of 0, or a lost value and a kept one would look
    // alike.
    ASSERT_GT(kills, 0);
    ASSERT_GT(coins, 0);

    const struct {
        const char *path, *value;
        int killsThen, coinsThen;
    } cells[] = {
        {"EnemiesKilled", "-7", 0, coins},
        {"CurrencyContainer._currencyDefinitions.1._amount", R"("abc")", kills, 0},
    };
    for (const auto& [path, value, killsThen, coinsThen] : cells) {
        SCOPED_TRACE(fmt::format("{} = {}", path, value));
        // With 12 coins the first cell gives expect text "12", since the coins stay; the second
        // has coinsThen 0 and gives expect gone "12".
        const std::string seen = fmt::format("expect state player.kills == {}\nexpect {} \"{}\"", killsThen,
                                             coinsThen ? "text" : "gone", coins);
        Json odd = stored;
        SetValueAt(odd, path, Json::Parse(value));
        const auto play = [&](int killAfterStep) {
            auto game = std::make_unique<Installation>();
            game->CopyDataOf(interrupted);
            game->data.Write(GameRunService::CacheFile, odd.Dump());
            const Outcome outcome = game->Launch(
                [&](Session& session) { ResumeAndStore(session, game->data.Root(), killAfterStep, seen); });
            return std::pair(std::move(game), outcome);
        };

        const auto [game, resumed] = play(0);
        ASSERT_THAT(resumed, EndedWell());
        EXPECT_EQ(game->data.Read(OddCopy), odd.Dump());
        const Json rewritten = Json::Parse(game->data.Read(GameRunService::CacheFile));
        EXPECT_EQ(rewritten["EnemiesKilled"].AsNumber(), killsThen);
        EXPECT_EQ(rewritten["CurrencyContainer"]["_currencyDefinitions"][1]["_amount"].AsNumber(), coinsThen);
        const int steps = ParseInt(Told(resumed.output, "steps")).value_or(0);
        // A missing steps line counts as 0 and fails here, where the loop below would otherwise
        // pass without a single kill.
        ASSERT_GT(steps, 1) << resumed.output;

        for (int step = 1; step <= steps; ++step) {
            SCOPED_TRACE(fmt::format("killed after step {} of: {}", step, Told(resumed.output, "story")));
            const auto [killedGame, killed] = play(step);
            ASSERT_EQ(killed.exitCode, 128 + SIGKILL) << killed.output;
            const Outcome next = killedGame->Launch([&](Session& session) {
                Play(session,
                     fmt::format("until text \"Resume?\" 10\npress \"Yes\"\nuntil scene GameScene 10\n{}", seen));
            });
            EXPECT_THAT(next, EndedWell());
            // The odd file is set aside under one name, even when the kill falls between the copy
            // and the rewrite.
            EXPECT_FALSE(killedGame->data.Exists("gameRunCache.damaged-2.json"));
        }
    }
}

} // namespace
} // namespace Testing
