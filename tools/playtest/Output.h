#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Playtest {

// Standard output, which outside checks read: the game's console and the `state` lines. A line that cannot be written
// whole fails the script, as a command that fails does: Print keeps the first cause, and CheckOutput raises it.
void Print(std::string_view text) noexcept;

// Why something printed since the launch could not be written; nothing while all of it was.
std::optional<std::string> LostOutput();

// Throws Failure when something printed could not be written.
void CheckOutput();

} // namespace Playtest
