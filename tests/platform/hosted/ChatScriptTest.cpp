/*
 * A chat partner that answers from fixed rules and lines is tried on prompts, and the runner of
 * outside programs on real ones. The script looks for a question in the prompt, matches it to
 * topics and the rest to situations, and picks a line under the key that results. SmallRules and
 * SmallLines belong together, as each key in the rules needs its lines.
 */
#include "platform/hosted/ChatScript.h"

#include <csignal>
#include <gmock/gmock.h>
#include <set>
#include <thread>

#include "platform/hosted/RunProgram.h"
#include "platform/storage/TemporaryFolder.h"
#include "support/Patience.h"

namespace Platform {
namespace {

// A reply joins a topic to a situation and goes before the topic's own lines. The last three keys
// serve an empty question, a question on no topic, and a remark that fits nothing.
ChatScript::Rules SmallRules() {
    return {.questionAfter = {"He says: "},
            .figures = {{"kills", "killed "}},
            .topics = {{.key = "greeting", .words = {"hi"}}, {.key = "guns", .words = {"gun*", "what's best"}}},
            .situations = {{.key = "count", .figure = "kills", .from = 10, .to = 99},
                           {.key = "hurt", .words = {"near death"}, .urgent = true},
                           {.key = "idle", .words = {"resting"}}},
            .replies = {{.topic = "greeting", .situation = "hurt", .key = "hurt"},
                        {.topic = "guns", .situation = "count", .key = "count"}},
            .silence = "silence",
            .otherQuestion = "unknown",
            .otherRemark = "shrug"};
}

ChatScript::Lines SmallLines() {
    return {{"greeting", {"Howdy"}}, {"guns", {"Iron"}},    {"count", {"{kills} down"}}, {"hurt", {"Run"}},
            {"silence", {"Well?"}},  {"unknown", {"Pass"}}, {"shrug", {"Hm"}},           {"idle", {"a", "b", "c"}}};
}

TEST(ChatScriptTest, AnswersFitTheQuestionOrElseTheSituation) {
    ChatScript script(SmallRules(), SmallLines(), 1);
    // The last question counts, up to the end of its line. Words match whole, so "this" holds no
    // "hi", while case, apostrophes and extra spaces do not matter. A figure outside 10 to 99, or
    // too large for a number, fits no situation. An urgent situation goes before the others, but
    // an empty question still gets the silence line.
    const std::pair<const char*, const char*> cases[] = {
        {"He says: HI!", "Howdy"},
        {"He says: this is nothing", "Hm"},
        {"He says: hi, which guns?", "Iron"},
        {"He says: Whats   best", "Iron"},
        {"He says: guns\nHe says: why?\nSay hi.", "Pass"},
        {"Near death. He says:  ", "Well?"},
        {"He killed 99.", "99 down"},
        {"He killed 100.", "Hm"},
        {"He killed 99999999999999.", "Hm"},
        {"He killed 12, resting near death.", "Run"},
        {"He killed 12. He says: which gun?", "12 down"},
        {"He killed 12. He says: hi", "Howdy"},
        {"Resting near death. He says: hi", "Run"},
    };
    for (const auto& [prompt, answer] : cases)
        EXPECT_EQ(script.Answer(prompt), answer) << prompt;
}

TEST(ChatScriptTest, NoLineRepeatsWhileAnotherFits) {
    ChatScript script(SmallRules(), SmallLines(), 1);
    for (int round = 0; round < 3; ++round) {
        std::set<std::string> heard;
        // Two situations fit, with one line for the count and three for resting, so four answers
        // use up all of them before any may return.
        for (int i = 0; i < 4; ++i)
            heard.insert(script.Answer("Resting, he killed 10"));
        EXPECT_EQ(heard.size(), 4u);
    }
}

TEST(ChatScriptTest, AKeyWithoutLinesIsRefused) {
    ChatScript::Lines lines = SmallLines();
    // A topic still names the key, and the constructor refuses it rather than leave a question
    // without an answer later.
    lines.erase("guns");
    EXPECT_THROW(ChatScript(SmallRules(), lines, 1), std::runtime_error);
}

TEST(RunProgramTest, PassesBytesWithoutShellOrEnvironmentAndReportsFailure) {
    // A pipe holds 64 KiB by default on Linux, so input and output must be moved in turns: writing
    // all of this first would block both sides.
    const std::string moreThanAPipeHolds(1 << 20, '\0');
    // Compared outside EXPECT_EQ, which would print a megabyte on failure.
    EXPECT_TRUE(RunProgram({"cat"}, moreThanAPipeHolds) == moreThanAPipeHolds);
    EXPECT_EQ(RunProgram({"echo", "$HOME; ls"}, ""), "$HOME; ls\n");
    EXPECT_EQ(RunProgram({"env"}, ""), "");
    EXPECT_THROW(RunProgram({"false"}, ""), std::runtime_error);
    EXPECT_THROW(RunProgram({"no-such-program-here"}, ""), std::runtime_error);
}

// At a quit: a hung voice must neither hold the game up nor outlive it.
TEST(RunProgramTest, AProgramIsKilledOnceItsAnswerIsNoLongerWanted) {
    const TemporaryFolder folder;
    std::stop_source quit;
    // Declared after the folder and the stop source, so it is joined before they go.
    std::jthread quitter([&] {
        EXPECT_TRUE(Testing::WaitUntil("the program to start", [&] { return folder.Exists("pid"); }));
        quit.request_stop();
    });
    EXPECT_THAT(
        [&] {
            // The file is renamed into place, so it never shows up without its number. exec puts
            // sleep in the shell's own process, which makes the written number that of the program
            // to be killed.
            RunProgram(
                {"sh", "-c", fmt::format("echo $$ > {0}.part; mv {0}.part {0}; exec sleep 60", folder.PathOf("pid"))},
                "", quit.get_token());
        },
        testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("sh was stopped")));
    const int pid = std::stoi(folder.Read("pid"));
    // Signal 0 only asks whether the process exists. One that is dead but not yet waited for still
    // counts, so RunProgram must have collected it before throwing.
    EXPECT_NE(kill(pid, 0), 0) << "the program outlived the wish for its answer";
}

} // namespace
} // namespace Platform
