/*
 * Forks a process that runs a function with its output tied to a pipe, which the parent drains
 * before it collects the exit status. Kill, Signal and Stop address the process by its number, so
 * they belong before Finish, which gives that number back to the system.
 */
#include "robustness/Child.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <system_error>
#include <thread>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Testing {
namespace {

// The soft limit ends the process with SIGXCPU, and the hard one kills it should that signal be
// handled. Time spent asleep does not count.
constexpr rlimit ProcessorSeconds{.rlim_cur = 60, .rlim_max = 65};

int ExitCodeOf(const std::function<void()>& body) try {
    body();
    return 0;
} catch (const std::exception& error) {
    // Goes into the pipe, so the message ends up in the outcome's output.
    std::puts(error.what());
    return 1;
}

} // namespace

Child::Child(const std::function<void()>& body) {
    int ends[2];
    // Text still in the buffer would be copied by the fork and printed a second time by the child.
    std::fflush(stdout);
    if (pipe(ends) != 0 || (_process = fork()) < 0)
        throw std::system_error(errno, std::generic_category(), "Cannot start a process");
    if (_process == 0) {
        // As from a terminal, whatever the test was started to ignore.
        for (const int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM})
            std::signal(signal, SIG_DFL);
        dup2(ends[1], STDOUT_FILENO);
        dup2(ends[1], STDERR_FILENO);
        setrlimit(RLIMIT_CPU, &ProcessorSeconds);
        const int code = ExitCodeOf(body);
        // _Exit does not flush, so the last output would be lost without this.
        std::fflush(stdout);
        std::_Exit(code); // the test's own objects are the parent's to destroy
    }
    // While the parent held a writing end, its reads would never come to an end.
    close(ends[1]);
    _output = ends[0];
}

void Child::Kill() const {
    Signal(SIGKILL);
}

void Child::Signal(int number) const {
    kill(_process, number);
}

// A thread that is in the middle of a call to the system stops only once the call is done.
void Child::Stop() const {
    Signal(SIGSTOP);
    const auto isStopped = [](const std::filesystem::path& task) {
        std::ifstream stat(task / "stat");
        std::string line;
        std::getline(stat, line);
        // The state follows the thread's name, which stands in brackets and may contain some
        // itself, hence the last one: "7 (a) b) T" gives "T". A thread that has just ended leaves
        // no line and counts as stopped.
        const size_t end = line.rfind(')');
        return end == std::string::npos || line.substr(end + 2, 1) == "T";
    };
    const std::filesystem::path tasks = fmt::format("/proc/{}/task", _process);
    while (!std::ranges::all_of(std::filesystem::directory_iterator(tasks),
                                [&](const auto& task) { return isStopped(task.path()); }))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

Outcome Child::Finish() {
    Outcome outcome;
    char buffer[4096];
    // Read before waiting: a child that fills the pipe blocks until someone reads, and would never
    // exit.
    for (ssize_t count; (count = read(_output, buffer, sizeof buffer)) > 0;)
        outcome.output.append(buffer, static_cast<size_t>(count));
    close(_output);
    int status = 0;
    waitpid(_process, &status, 0);
    // A process killed by SIGKILL, number 9, gives 137.
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return outcome;
}

} // namespace Testing
