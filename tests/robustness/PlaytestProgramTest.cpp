#include <unistd.h>

#include "platform/base/Text.h"
#include "robustness/Installation.h"

namespace Testing {
namespace {

using testing::HasSubstr;

// The real program, so that each run also has an address space of its own.
Outcome RunPlaytest(const char* seed, std::string_view script) {
    const TemporaryFolder folder;
    folder.Write("script", script);
    return Child([&] {
               execl(PLAYTEST_PROGRAM, "playtest", "--seed", seed, folder.PathOf("script").c_str(), nullptr);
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
    EXPECT_THAT(outcome.output, testing::Not(HasSubstr("state {")));
}

TEST(PlaytestProgram, WhatItCannotReadExitsWith2BeforeAnythingRuns) {
    for (const char* line : {"dance", "wait soon", "wait 1 2", "tap play", "type \"open"}) {
        const Outcome outcome = RunPlaytest("1", fmt::format("state\n{}", line));
        EXPECT_EQ(outcome.exitCode, 2) << line;
        EXPECT_THAT(outcome.output, testing::StartsWith(fmt::format("playtest: line 2: {}: ", line)));
    }
    EXPECT_EQ(RunPlaytest("many", "state").exitCode, 2);
}

} // namespace
} // namespace Testing
