#include "platform/hosted/DataFolderLock.h"

#include "platform/base/Console.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace Platform {
namespace {

// Not inherited by the programs that the game starts, which could otherwise keep the folder locked after it ends.
// Only a plain file counts: a link, say to the folder itself, would have the game lock what it locks already.
int OpenLockFile(const Folder& folder) {
    const int directory = folder.Descriptor();
    int descriptor = openat(directory, DataFolderLock::FileName, O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    // A folder that is read-only now may hold the file from before; a lock needs no write access.
    if (descriptor < 0)
        descriptor = openat(directory, DataFolderLock::FileName, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (struct stat status{}; descriptor >= 0 && (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))) {
        close(descriptor);
        return -1;
    }
    return descriptor;
}

// 0, or why the lock cannot be had now.
int TryLock(int descriptor) {
    while (flock(descriptor, LOCK_EX | LOCK_NB) != 0)
        if (errno != EINTR)
            return errno;
    return 0;
}

// A copy that has just ended may hold the folder a moment longer: a program that it was starting shares its open files
// until that program is under way, and a relaunch comes at once. Only a lock held this long belongs to a running copy.
constexpr auto Patience = std::chrono::milliseconds(1500);
constexpr auto RetryEvery = std::chrono::milliseconds(50);

// The directory that the folder holds, or the one at its path now.
Folder Held(const Folder& folder) {
    return folder.Descriptor() >= 0 || folder.Unreachable() ? folder : Folder::Open(folder.Root());
}

} // namespace

DataFolderInUse::DataFolderInUse(std::string folder)
    : FileError(fmt::format("Another copy of the game is running with the data folder {}", folder)),
      _folder(std::move(folder)) {}

DataFolderLock::DataFolderLock(const Folder& data) : _folder(Held(data)) {
    const Folder& folder = _folder;
    if (const std::optional<std::string> failure = folder.Unreachable()) {
        Console::LogWarning(fmt::format("{}; nothing is saved until the game starts again with it in place", *failure));
        return;
    }
    const auto giveUp = std::chrono::steady_clock::now() + Patience;
    // Waits out a copy that is ending. Gives 0, or why the lock cannot be had, such as another copy that holds it
    // still.
    const auto lockPatiently = [&giveUp](int descriptor) {
        int cause = 0;
        while ((cause = TryLock(descriptor)) == EWOULDBLOCK && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(RetryEvery);
        return cause;
    };
    const int cause = lockPatiently(folder.Descriptor());
    if (cause == EWOULDBLOCK)
        throw DataFolderInUse(folder.Root());
    _isLocked = cause == 0;
    if (!_isLocked)
        Console::LogWarning(fmt::format("Cannot lock the data folder {}: {}; only one copy of the game may run with "
                                        "this folder",
                                        folder.Root(), std::generic_category().message(cause)));
    // Only now, so that a copy that is refused changes nothing. An older copy locks the file alone.
    _file = OpenLockFile(folder);
    if (_file >= 0 && lockPatiently(_file) == EWOULDBLOCK) {
        Release();
        throw DataFolderInUse(folder.Root());
    }
}

DataFolderLock::~DataFolderLock() {
    Release();
}

void DataFolderLock::Release() {
    if (_file >= 0)
        close(std::exchange(_file, -1));
    if (std::exchange(_isLocked, false))
        flock(_folder.Descriptor(), LOCK_UN);
}

} // namespace Platform
