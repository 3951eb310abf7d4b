#pragma once

#include <ranges>

#include <gmock/gmock.h>

#include "platform/storage/TemporaryFolder.h"
#include "playtest/Session.h"
#include "robustness/Child.h"

namespace Testing {
using namespace Playtest;

// The numbers of a random test's rounds, which are also their seeds: 1 to `usual`, or those that CINDERVALE_ROUNDS
// names as FIRST-LAST.
std::ranges::iota_view<int, int> Rounds(int usual);

void Play(Session& session, std::string_view script);

// A data folder and a back end, which outlast the launches of the game made with them.
class Installation {
public:
    using Player = std::function<void(Session&)>;

    Installation();

    // Each launch is a process of its own, whose output has the console's errors alone.
    Child Start(const Player& play, std::uint64_t seed = 1) const;
    Outcome Launch(const Player& play, std::uint64_t seed = 1) const { return Start(play, seed).Finish(); }

    // Leaves a save with something in every list, plenty to spend, and an interrupted run.
    void PlayIn() const;
    void CopyDataOf(const Installation& other) const;

private:
    TemporaryFolder _scratch;

public:
    const Folder data{_scratch.PathOf("data")};
    const Folder backend{_scratch.PathOf("hosted")};
};

// For an Outcome.
MATCHER(EndedWell, "exits with 0") {
    return arg.exitCode == 0;
}

inline void PrintTo(const Outcome& outcome, std::ostream* stream) {
    *stream << "exit " << outcome.exitCode << " after:\n" << outcome.output;
}

} // namespace Testing
