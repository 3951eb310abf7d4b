/*
 * Writes to standard output and keeps the cause of the first write that failed, for the rest of
 * the process. Print does not throw; the loss surfaces when CheckOutput or LostOutput is called,
 * as Script does after each step.
 */
#include "playtest/Output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "playtest/Disk.h"
#include "playtest/Session.h"

namespace Playtest {
namespace {

std::mutex lostMutex; // the console may be written from any thread
std::optional<std::string> lost;

} // namespace

void Print(std::string_view text) noexcept {
    const OwnFileWrites own;
    errno = 0;
    const bool isWhole = std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0;
    // Taken before a later call can change errno. A failure that sets none counts as EIO.
    const int cause = errno ? errno : EIO;
    const std::lock_guard lock(lostMutex);
    if (!isWhole && !lost)
        lost = std::strerror(cause);
}

std::optional<std::string> LostOutput() {
    const std::lock_guard lock(lostMutex);
    return lost;
}

void CheckOutput() {
    if (const std::optional<std::string> cause = LostOutput())
        throw Failure("standard output could not be written: " + *cause);
}

} // namespace Playtest
