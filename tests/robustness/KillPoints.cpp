#include "robustness/KillPoints.h"

#include <csignal>
#include <cstdio>

#include <dlfcn.h>

namespace Testing::KillPoints {
namespace {

std::string watched;
int target = 0, taken = 0;
std::string story;

template <class Function>
Function* Real(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

void AfterStep(const char* action, const char* path) {
    const std::string_view place(path);
    if (watched.empty() || !place.starts_with(watched))
        return;
    story += std::string(action) + " " + std::string(place.substr(watched.size() + 1)) + "\n";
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
