#include "platform/window/QuitSignals.h"

#include "platform/base/Console.h"
#include "platform/scene/Engine.h"

#include <array>
#include <csignal>
#include <cstring>
#include <fmt/format.h>

namespace Platform {
namespace {

constexpr std::array Signals{SIGTERM, SIGINT, SIGHUP, SIGQUIT};

volatile std::sig_atomic_t received = 0;
std::sig_atomic_t noticed = 0;
std::array<struct sigaction, Signals.size()> before{};

extern "C" void OnQuitSignal(int signal) {
    received = signal;
}

} // namespace

QuitSignals::QuitSignals() {
    received = noticed = 0;
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    action.sa_flags = SA_RESTART; // what the game's threads were waiting for goes on, and ends as it would have
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < Signals.size(); ++i)
        if (sigaction(Signals[i], nullptr, &before[i]) == 0 && before[i].sa_handler != SIG_IGN)
            sigaction(Signals[i], &action, nullptr);
}

QuitSignals::~QuitSignals() {
    for (size_t i = 0; i < Signals.size(); ++i)
        sigaction(Signals[i], &before[i], nullptr);
}

void QuitSignals::OnFrame(FramePhase phase) {
    if (phase != FramePhase::Input || received == noticed)
        return;
    noticed = received;
    Console::Log(fmt::format("Quitting on SIG{}", sigabbrev_np(noticed)));
    Engine::Current().RequestQuit();
}

int QuitSignals::Received() const {
    return received;
}

} // namespace Platform
