#pragma once

#include <functional>
#include <string>

#include <sys/types.h>

namespace Testing {

struct Outcome {
    int exitCode = 0;   // 128 plus the signal's number when one ended it
    std::string output; // standard output and error
};

// Runs a function in a process of its own, so that a crash, a hang or a kill ends only that. It exits with 1 when the
// function throws, and counts as hung after a minute of processor time. It answers signals as a program started from a
// terminal does, whatever the test ignores.
class Child {
public:
    explicit Child(const std::function<void()>& body);
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    void Kill() const;
    void Signal(int number) const;
    // Holds the process still, as SIGSTOP does, and returns once none of its threads can change anything more.
    void Stop() const;
    // Call it exactly once.
    Outcome Finish();

    // Hangs up when the process ends.
    int OutputPipe() const { return _output; }

private:
    pid_t _process = -1;
    int _output = -1;
};

} // namespace Testing
