#include "robustness/Child.h"

#include <csignal>
#include <cstdio>
#include <system_error>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Testing {
namespace {

constexpr rlimit ProcessorSeconds{.rlim_cur = 60, .rlim_max = 65};

int ExitCodeOf(const std::function<void()>& body) try {
    body();
    return 0;
} catch (const std::exception& error) {
    std::puts(error.what());
    return 1;
}

} // namespace

Child::Child(const std::function<void()>& body) {
    int ends[2];
    std::fflush(stdout);
    if (pipe(ends) != 0 || (_process = fork()) < 0)
        throw std::system_error(errno, std::generic_category(), "Cannot start a process");
    if (_process == 0) {
        dup2(ends[1], STDOUT_FILENO);
        dup2(ends[1], STDERR_FILENO);
        setrlimit(RLIMIT_CPU, &ProcessorSeconds);
        const int code = ExitCodeOf(body);
        std::fflush(stdout);
        std::_Exit(code); // the test's own objects are the parent's to destroy
    }
    close(ends[1]);
    _output = ends[0];
}

void Child::Kill() const {
    Signal(SIGKILL);
}

void Child::Signal(int number) const {
    kill(_process, number);
}

Outcome Child::Finish() {
    Outcome outcome;
    char buffer[4096];
    for (ssize_t count; (count = read(_output, buffer, sizeof buffer)) > 0;)
        outcome.output.append(buffer, static_cast<size_t>(count));
    close(_output);
    int status = 0;
    waitpid(_process, &status, 0);
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return outcome;
}

} // namespace Testing
