#pragma once

#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// Runs a program from the search path with that standard input, and gives its standard output. No shell is involved,
// and the program gets an empty environment, so it never sees a key. Blocks: call it on a worker. Throws when the
// program is missing, fails or hangs, or when the token is asked to stop; in the last two cases it is killed first.
std::string RunProgram(std::vector<std::string> command, std::string_view input, const std::stop_token& stop = {});

} // namespace Platform
