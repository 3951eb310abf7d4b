/*
 * Runs a playtest script from the command line and turns the outcome into an exit code. Run reads
 * the options and the script, which may hold several launches. The earlier ones are played one
 * after another in forked children, the last in this process, and all share one scratch folder,
 * through which the save passes on. A Failure during play is reported by PlayLaunch; other
 * exceptions end up in main.
 */
#include <charconv>
#include <fstream>
#include <iostream>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/Text.h"
#include "platform/storage/TemporaryFolder.h"
#include "playtest/Arguments.h"
#include "playtest/Disk.h"
#include "playtest/Output.h"
#include "playtest/Script.h"
#include "playtest/Session.h"

namespace Playtest {
namespace {

// The process's exit status: Unreadable is for a SyntaxError, in the arguments or elsewhere, and
// Failed for other errors.
enum ExitCode { Passed = 0, Failed = 1, Unreadable = 2 };

constexpr std::string_view Usage = "usage: playtest [--seed N] [--size WxH] [--sound] SCRIPT    (- for standard input)";

struct CommandLine {
    SessionOptions options{.settings = LaunchSettings::FromEnvironment()};
    std::string scriptFile;
    bool wantsHelp = false;
};

std::uint64_t ReadSeed(std::string_view text) {
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), seed);
    // The number must fill the whole text: "12x" stops at the x and is refused, as are an empty
    // text, a minus sign and a value beyond 64 bits.
    if (error != std::errc{} || end != text.end())
        throw SyntaxError("--seed takes a whole number");
    return seed;
}

void ReadSize(std::string_view text, SessionOptions& options) {
    constexpr int Largest = 8192;
    const std::vector<std::string> sides = Split(text, 'x');
    options.width = ParseInt(sides.front()).value_or(0);
    options.height = ParseInt(sides.back()).value_or(0);
    // A side that is no number has become 0 and fails here. The count matters too: "540" alone
    // would serve as both front and back and pass for 540x540.
    if (sides.size() != 2 || std::min(options.width, options.height) < 1 ||
        std::max(options.width, options.height) > Largest)
        throw SyntaxError("--size takes WIDTHxHEIGHT, such as 540x960");
}

CommandLine ReadCommandLine(std::span<char*> words) {
    CommandLine result;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string_view word = words[i];
        // An option that lacks its value matches no branch below and ends in the usage error. A
        // lone "-" has just one dash, so it is taken as the script.
        const bool hasValue = i + 1 < words.size();
        if (word == "--help")
            result.wantsHelp = true;
        else if (word == "--seed" && hasValue)
            result.options.seed = ReadSeed(words[++i]);
        else if (word == "--size" && hasValue)
            ReadSize(words[++i], result.options);
        else if (word == "--sound")
            result.options.sound = Application::Sound::On;
        else if (result.scriptFile.empty() && !word.starts_with("--"))
            result.scriptFile = word;
        else
            throw SyntaxError(std::string(Usage));
    }
    if (result.scriptFile.empty() && !result.wantsHelp)
        throw SyntaxError(std::string(Usage));
    return result;
}

std::string ReadScriptText(const std::string& path) {
    std::ifstream file(path);
    // A directory is tested for by itself, because on some systems it opens like a file and only
    // reading it fails.
    if (path != "-" && (!file || std::filesystem::is_directory(path)))
        throw SyntaxError("cannot read " + path);
    std::ostringstream text;
    text << (path == "-" ? std::cin.rdbuf() : file.rdbuf());
    return text.str();
}

// Unlike the game's own console, this folds no repeats into a count: whoever reads the output may be counting.
void PrintEveryLine(LogLevel level, std::string_view line) {
    Print(fmt::format("{}{}\n",
                      level == LogLevel::Error     ? "error: "
                      : level == LogLevel::Warning ? "warning: "
                                                   : "",
                      line));
}

int PlayLaunch(const Script& script, const SessionOptions& options, std::function<void()> beforeKill) {
    // Declared before the session, so that it outlives the session and its subscription.
    const Object owner;
    Session session(options);
    session.OnBeforeKill.Subscribe(owner, std::move(beforeKill));
    try {
        script.Play(session);
        session.Quit();
        CheckOutput(); // also what the quit printed
    } catch (const Failure& failure) {
        const OwnFileWrites own;
        // Puts what the script has printed ahead of the message when both streams go to the same
        // place.
        std::fflush(stdout);
        std::cerr << "playtest: " << failure.what() << '\n';
        return Failed;
    }
    return Passed;
}

// A process of its own, so that nothing but the data folder reaches the next launch.
int PlayEarlierLaunch(const Script& script, const SessionOptions& options) {
    const pid_t child = fork();
    // std::exit does not unwind the stack, so the child's copy of the scratch folder object in Run
    // is not destroyed and the folder stays for the next launch. The empty callback keeps it
    // through a kill as well.
    if (child == 0)
        std::exit(PlayLaunch(script, options, [] {}));
    int status = 0;
    // A failed fork or wait, or a child ended by a signal, counts as Failed; otherwise the child's
    // own code is passed on.
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) ? WEXITSTATUS(status) : Failed;
}

int Run(std::span<char*> words) {
    CommandLine commandLine = ReadCommandLine(words);
    if (commandLine.wantsHelp) {
        fmt::print("{}\n\nPlays the whole game by a script, a command to a line:\n{}", Usage, DescribeCommands());
        return Passed;
    }
    const std::vector<Script> launches = Script::Read(ReadScriptText(commandLine.scriptFile));

    Console::SetSink(PrintEveryLine);
    // Optional so that the last launch can remove the folder just before a kill, after which no
    // destructor runs.
    std::optional<TemporaryFolder> scratch(std::in_place);
    commandLine.options.scratchFolder = scratch->Root();
    // Needs at least one script from Read, or the subtraction would wrap. Of three launches the
    // first two run here, and the first that does not pass ends the run with its code.
    for (const Script& script : std::span(launches).first(launches.size() - 1))
        if (const int code = PlayEarlierLaunch(script, commandLine.options); code != Passed)
            return code;
    return PlayLaunch(launches.back(), commandLine.options, [&] { scratch.reset(); });
}

} // namespace
} // namespace Playtest

int main(int argc, char** argv) {
    try {
        return Playtest::Run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return dynamic_cast<const Playtest::SyntaxError*>(&error) ? Playtest::Unreadable : Playtest::Failed;
    }
}
