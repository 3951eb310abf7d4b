#pragma once

#include <chrono>
#include <functional>
#include <string_view>
#include <thread>

#include <gtest/gtest.h>

namespace Testing {

// How long a test waits for what another thread, a process, a file or the network is to do, on the clock on the wall:
// what a machine under a heavy load still meets. A wait ends as soon as its condition holds, so only a failing test
// takes this long. Frames are no measure of it, for a loaded machine runs them fast and other threads slowly.
inline constexpr std::chrono::seconds Patience{60};

inline void Pause() {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Takes a step, such as a frame or a pause, until the condition holds. Fails, naming what it waited for, once the
// patience has run out.
inline testing::AssertionResult WaitUntil(std::string_view what, const std::function<bool()>& condition,
                                          const std::function<void()>& step = Pause) {
    for (const auto giveUp = std::chrono::steady_clock::now() + Patience; !condition(); step())
        if (std::chrono::steady_clock::now() > giveUp)
            return testing::AssertionFailure() << "waited " << Patience.count() << " s in vain for " << what;
    return testing::AssertionSuccess();
}

} // namespace Testing
