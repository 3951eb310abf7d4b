#pragma once

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fmt/format.h>

namespace Testing {

// While it lives, writing a file fails after its first few bytes. Unlike permissions, this also holds for root.
class FullDisk {
public:
    FullDisk() : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_limit);
        const rlimit tiny{.rlim_cur = 4, .rlim_max = _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _handler);
    }

private:
    void (*_handler)(int);
    rlimit _limit{};
};

// A real disk of a few pages, mounted over a directory where this process alone sees it, as a memory file system in
// a mount namespace of its own. Mounting needs root: without it, the disk is not there and Failure says why.
class SmallDisk {
public:
    SmallDisk(std::string directory, std::size_t bytes) : _directory(std::move(directory)) {
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", _directory.c_str(), "tmpfs", 0, fmt::format("size={}", bytes).c_str()) != 0)
            _failure = fmt::format("cannot mount a small disk on {}: {}", _directory, std::strerror(errno));
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk() {
        if (_failure.empty())
            umount2(_directory.c_str(), MNT_DETACH);
    }

    const std::string& Failure() const { return _failure; }

    // Takes all the room that is left, in a file of its own, down to the last byte.
    void Fill() const {
        const int filler = open((_directory + "/filler").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        const std::string page(4096, 'f');
        for (std::size_t chunk = page.size(); chunk > 0; chunk /= 2)
            while (write(filler, page.data(), chunk) > 0) {
            }
        close(filler);
    }

private:
    std::string _directory;
    std::string _failure;
};

} // namespace Testing
