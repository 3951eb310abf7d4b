/*
 * Stands in for the C library's calls that rename and remove files, and can kill the process after
 * a chosen one of them. Each wrapper makes the real call first and reports a success to AfterStep,
 * which counts and records it if it lies in the watched folder. Arm sets the folder and the step
 * that kills, and starts the count and the story afresh; until then nothing is counted.
 */
#include "robustness/KillPoints.h"

#include <csignal>
#include <cstdio>

#include <dlfcn.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

namespace Testing::KillPoints {
namespace {

std::string watched;
int target = 0, taken = 0;
std::string story;

template <class Function>
Function* Real(const char* name) {
    // RTLD_NEXT skips the definitions here and finds the next ones; a plain lookup could find the
    // wrapper itself, which would then call itself without end.
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

void AfterStep(const char* action, const char* path) {
    const std::string_view place(path);
    if (watched.empty() || !place.starts_with(watched))
        return;
    story += std::string(action) + " " + std::string(place.substr(watched.size() + 1)) + "\n";
    // With a target of 3, steps 1 and 2 return to the game and the third is on disk when the
    // process dies. A target of 0 never matches, as the count is at least 1 here. SIGKILL runs no
    // exit handlers, so buffered output is flushed first.
    if (++taken == target) {
        std::fflush(stdout);
        std::raise(SIGKILL);
    }
}

} // namespace

void Arm(const std::string& folder, int killAfterStep) {
    watched = folder;
    target = killAfterStep;
    taken = 0;
    story.clear();
}

int StepsTaken() {
    return taken;
}

const std::string& Story() {
    return story;
}

} // namespace Testing::KillPoints

// The game's own calls reach these before the C library's.
extern "C" int rename(const char* from, const char* to) {
    static auto* const real = Testing::KillPoints::Real<int(const char*, const char*)>("rename");
    // A failed call changes nothing in the folder, so it is no step. The destination decides
    // whether a rename counts and which name the story gives it.
    const int result = real(from, to);
    if (result == 0)
        Testing::KillPoints::AfterStep("rename", to);
    return result;
}

extern "C" int unlink(const char* path) {
    static auto* const real = Testing::KillPoints::Real<int(const char*)>("unlink");
    const int result = real(path);
    if (result == 0)
        Testing::KillPoints::AfterStep("remove", path);
    return result;
}

namespace {

// Where a name relative to a directory that the game holds open lies.
std::string PathAt(int directory, const char* name) {
    if (directory == AT_FDCWD || name[0] == '/')
        return name;
    char held[4096];
    // With descriptor 7 open on /tmp/data, "a.json" becomes "/tmp/data/a.json". readlink adds no
    // terminator, hence the explicit size. If it fails, the bare name is used.
    const ssize_t size = readlink(fmt::format("/proc/self/fd/{}", directory).c_str(), held, sizeof held);
    return size > 0 ? fmt::format("{}/{}", std::string_view(held, static_cast<std::size_t>(size)), name) : name;
}

} // namespace

extern "C" int renameat(int fromDirectory, const char* from, int toDirectory, const char* to) {
    static auto* const real = Testing::KillPoints::Real<int(int, const char*, int, const char*)>("renameat");
    const int result = real(fromDirectory, from, toDirectory, to);
    if (result == 0)
        Testing::KillPoints::AfterStep("rename", PathAt(toDirectory, to).c_str());
    return result;
}

// The flags are passed on but not looked at, so a directory removed with AT_REMOVEDIR counts as a
// step too.
extern "C" int unlinkat(int directory, const char* path, int flags) {
    static auto* const real = Testing::KillPoints::Real<int(int, const char*, int)>("unlinkat");
    const int result = real(directory, path, flags);
    if (result == 0)
        Testing::KillPoints::AfterStep("remove", PathAt(directory, path).c_str());
    return result;
}
