#pragma once

#include <algorithm>
#include <string>

#include <fmt/core.h>

namespace Game {

// A span of seconds as a clock shows it: two digits each, whole hours dropped, never below zero.
class ClockFace {
public:
    explicit ClockFace(int seconds) : _seconds(std::max(seconds, 0)) {}

    std::string Minutes() const { return fmt::format("{:02}", _seconds / 60 % 60); }
    std::string Seconds() const { return fmt::format("{:02}", _seconds % 60); }
    std::string Text() const { return Minutes() + ":" + Seconds(); }

private:
    int _seconds;
};

} // namespace Game
