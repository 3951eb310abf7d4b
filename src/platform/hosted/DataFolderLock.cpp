#include "platform/hosted/DataFolderLock.h"

#include "platform/base/Console.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace Platform {
namespace {

// Not inherited by the programs that the game starts, which could otherwise keep the folder locked after it ends.
int OpenLockFile(const std::string& path) {
    const int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A folder that is read-only now may hold the file from before; a lock needs no write access.
    return descriptor >= 0 ? descriptor : open(path.c_str(), O_RDONLY | O_CLOEXEC);
}

// A copy that has just ended may hold the folder a moment longer: a program that it was starting shares its open files
// until that program is under way, and a relaunch comes at once. Only a lock held this long belongs to a running copy.
constexpr auto Patience = std::chrono::milliseconds(1500);
constexpr auto RetryEvery = std::chrono::milliseconds(50);

} // namespace

DataFolderInUse::DataFolderInUse(std::string folder)
    : FileError(fmt::format("Another copy of the game is running with the data folder {}", folder)),
      _folder(std::move(folder)) {}

DataFolderLock::DataFolderLock(const Folder& folder) {
    try {
        folder.Make();
    } catch (const FileError&) {
        return;
    }
    _descriptor = OpenLockFile(folder.PathOf(FileName));
    if (_descriptor < 0)
        return;
    const auto giveUp = std::chrono::steady_clock::now() + Patience;
    while (flock(_descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int cause = errno;
        if (cause == EINTR)
            continue;
        if (cause == EWOULDBLOCK && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(RetryEvery);
            continue;
        }
        close(_descriptor);
        _descriptor = -1;
        if (cause == EWOULDBLOCK)
            throw DataFolderInUse(folder.Root());
        Console::LogWarning(fmt::format("Cannot lock {}: {}; only one copy of the game may run with this folder",
                                        folder.PathOf(FileName), std::generic_category().message(cause)));
        return;
    }
}

DataFolderLock::~DataFolderLock() {
    if (_descriptor >= 0)
        close(_descriptor);
}

} // namespace Platform
