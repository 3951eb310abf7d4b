/*
 * Runs the playtest program with a seed and a script, and checks its exit code, its output and the
 * picture it writes. RunPlaytest puts the script in a temporary folder and starts the program in a
 * child process, after a function that can change that process, such as by redirecting its output
 * or limiting its files. The checks cover repeatable states, a command that fails, output that
 * cannot be written and scripts that cannot be read.
 */
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include "platform/base/Text.h"
#include "platform/render/Bitmap.h"
#include "robustness/Installation.h"

namespace Testing {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// The real program, so that each run also has an address space of its own. `surroundings` runs in its process first.
Outcome RunPlaytest(
    const char* seed, std::string_view script, const std::function<void()>& surroundings = [] {}) {
    const TemporaryFolder folder;
    folder.Write("script", script);
    return Child([&] {
               // What this sets up lasts through execl: open descriptors, ignored signals and
               // resource limits are kept when the program replaces the process.
               surroundings();
               execl(PLAYTEST_PROGRAM, "playtest", "--seed", seed, folder.PathOf("script").c_str(), nullptr);
               // execl returns only when it has failed.
               throw std::runtime_error("Cannot start " PLAYTEST_PROGRAM);
           })
        .Finish();
}

std::vector<std::string> StateLines(const char* seed, std::string_view script) {
    const Outcome outcome = RunPlaytest(seed, script);
    EXPECT_THAT(outcome, EndedWell());
    std::vector<std::string> lines = Split(outcome.output, '\n');
    std::erase_if(lines, [](const std::string& line) { return !line.starts_with("state "); });
    return lines;
}

TEST(PlaytestProgram, TheSameSeedAndScriptGiveTheSameStates) {
    constexpr const char* Script = "until scene GameScene\nbot 20\nstate\nbot 20\nstate\nmonkey 20\nstate";
    for (const int round : Rounds(1)) {
        const std::string seed = std::to_string(round);
        const std::vector<std::string> first = StateLines(seed.c_str(), Script);
        ASSERT_EQ(first.size(), 3u);
        EXPECT_EQ(StateLines(seed.c_str(), Script), first) << "seed " << seed;
        // Another seed must give another first state, or equal states would prove little. Only
        // round 1 is compared, because in round 2 the seed would be 2 itself.
        if (round == 1) {
            EXPECT_NE(StateLines("2", "until scene GameScene\nbot 20\nstate").at(0), first[0]);
        }
    }
}

TEST(PlaytestProgram, ACommandThatFailsExitsWith1AndSaysWhatWasOnTheScreen) {
    const Outcome outcome = RunPlaytest("1", "network off\nuntil text \"RECONNECT\"\ntap @play\nrelaunch\nstate");
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_THAT(outcome.output, HasSubstr("line 3: tap @play: no such control is visible"));
    EXPECT_THAT(outcome.output, HasSubstr("\"No Connection\""));
    // The state command comes after the failing line, so its absence shows that the script stopped
    // there.
    EXPECT_THAT(outcome.output, testing::Not(HasSubstr("state {")));
}

// Standard output goes to that file, as a shell's `>` sends it.
std::function<void()> OutputTo(std::string file) {
    return [file] {
        const int output = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(output, STDOUT_FILENO);
        close(output);
    };
}

// Every file that the process writes stops after a few bytes, as on a disk that is really full.
void OnAFullDisk() {
    // Without this the signal for crossing the limit would end the process; ignored, it lets the
    // write fail with File too large. The limit holds for regular files, so messages through a
    // pipe still arrive.
    std::signal(SIGXFSZ, SIG_IGN);
    constexpr rlimit Tiny{.rlim_cur = 4, .rlim_max = RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &Tiny);
}

// A check reads the picture and the lines: a full data folder holds back neither, and where one of them cannot be
// written whole, the script fails at that line and leaves no broken picture behind.
TEST(PlaytestProgram, WhatItWritesIsWholeOrTheScriptFails) {
    const TemporaryFolder folder;
    const std::string picture = folder.PathOf("shot.png");
    const Outcome played = RunPlaytest("1", fmt::format("until scene GameScene\ndisk full\nshot {}\nstate", picture),
                                       OutputTo(folder.PathOf("output")));
    EXPECT_THAT(played, EndedWell());
    const Bitmap shot = Bitmap::LoadPng(picture);
    EXPECT_EQ(std::pair(shot.width, shot.height), std::pair(540, 960));
    EXPECT_THAT(folder.Read("output"), AllOf(HasSubstr("File too large"), HasSubstr("\nstate {\"scene\":")));

    const struct {
        const char* script;
        std::function<void()> surroundings;
        std::string failure;
    } cases[] = {
        {"until scene GameScene\nshot {}\nstate", OnAFullDisk,
         fmt::format("line 2: shot {0}: Cannot write the picture {0}: File too large", picture)},
        {"until scene GameScene\nstate", OutputTo("/dev/full"),
         "line 1: until scene GameScene: standard output could not be written: No space left on device"},
        {"until scene GameScene\nkill", OutputTo("/dev/full"),
         "standard output could not be written: No space left on device"},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.script);
        // The picture of the run before must go, or the check at the end could find that one.
        folder.Remove("shot.png");
        const Outcome failed =
            RunPlaytest("1", fmt::format(fmt::runtime(example.script), picture), example.surroundings);
        EXPECT_EQ(failed.exitCode, 1);
        // With standard output on /dev/full the message can only arrive by another stream, so the
        // outcome has to hold that too.
        EXPECT_THAT(failed.output, HasSubstr(example.failure));
        EXPECT_THAT(failed.output, testing::Not(HasSubstr("state {")));
        EXPECT_FALSE(folder.Exists("shot.png"));
    }
}

TEST(PlaytestProgram, WhatItCannotReadExitsWith2BeforeAnythingRuns) {
    for (const char* line : {"dance", "wait soon", "wait 1 2", "tap play", "type \"open"}) {
        const Outcome outcome = RunPlaytest("1", fmt::format("state\n{}", line));
        EXPECT_EQ(outcome.exitCode, 2) << line;
        // The valid first line prints nothing before the complaint, so the whole script is read
        // before it is run.
        EXPECT_THAT(outcome.output, testing::StartsWith(fmt::format("playtest: line 2: {}: ", line)));
    }
    EXPECT_EQ(RunPlaytest("many", "state").exitCode, 2);
}

} // namespace
} // namespace Testing
