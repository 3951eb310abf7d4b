#include "playtest/Disk.h"

#include <atomic>
#include <csignal>
#include <filesystem>
#include <linux/capability.h>
#include <optional>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace Playtest {
namespace {

namespace fs = std::filesystem;

constexpr rlim_t FullDiskBytes = 4;

std::optional<rlimit> usualSizeLimit;
std::atomic<std::thread::id> fullBy; // the thread that set the disk full, while it is; none otherwise
int ownWritesUnderWay = 0;           // on that thread

void SetWritable(const std::string& folder, bool isWritable) {
    using fs::perms;
    const perms file = isWritable ? perms::owner_read | perms::owner_write : perms::owner_read;
    const perms directory = file | perms::owner_exec;
    fs::create_directories(folder);
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (!entry.is_symlink())
            fs::permissions(entry, entry.is_directory() ? directory : file);
    fs::permissions(folder, directory);
}

const rlimit& FullLimit() {
    static const rlimit full{.rlim_cur = FullDiskBytes, .rlim_max = usualSizeLimit->rlim_max};
    return full;
}

void SetFull(bool isFull) {
    if (!usualSizeLimit) {
        usualSizeLimit.emplace();
        getrlimit(RLIMIT_FSIZE, &*usualSizeLimit);
        std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails, as on a full disk, and ends nothing
    }
    setrlimit(RLIMIT_FSIZE, isFull ? &FullLimit() : &*usualSizeLimit);
    fullBy = isFull ? std::this_thread::get_id() : std::thread::id();
}

} // namespace

// The limit is the process's, but only the game's main thread writes files, and here it writes none of its own. Such
// writes nest, as a console line printed while a picture is written: the innermost must not set the limit back.
OwnFileWrites::OwnFileWrites() : _isCounted(fullBy == std::this_thread::get_id()) {
    if (_isCounted && ownWritesUnderWay++ == 0)
        setrlimit(RLIMIT_FSIZE, &*usualSizeLimit);
}

OwnFileWrites::~OwnFileWrites() {
    if (_isCounted && --ownWritesUnderWay == 0)
        setrlimit(RLIMIT_FSIZE, &FullLimit());
}

void SetPrivileges(bool hasThem) {
    __user_cap_header_struct self{.version = _LINUX_CAPABILITY_VERSION_3};
    __user_cap_data_struct sets[_LINUX_CAPABILITY_U32S_3]{};
    syscall(SYS_capget, &self, sets);
    for (auto& set : sets)
        set.effective = hasThem ? set.permitted : 0;
    syscall(SYS_capset, &self, sets);
}

void SetDisk(const std::string& dataFolder, DiskCondition condition) {
    SetFull(false);
    SetPrivileges(true);
    SetWritable(dataFolder, true);
    if (condition == DiskCondition::Full)
        SetFull(true);
    if (condition == DiskCondition::ReadOnly) {
        SetWritable(dataFolder, false);
        SetPrivileges(false);
    }
}

} // namespace Playtest
