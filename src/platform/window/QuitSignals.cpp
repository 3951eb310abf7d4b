#include "platform/window/QuitSignals.h"

#include "platform/base/Console.h"
#include "platform/scene/Engine.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <fmt/format.h>
#include <mutex>
#include <type_traits>

#include <semaphore.h>
#include <unistd.h>

namespace Platform {
namespace {

constexpr std::array Signals{SIGTERM, SIGINT, SIGHUP, SIGQUIT};

// Written by the handler on whichever thread the system chose, and read by the frame and the watchdog.
std::atomic<int> received = 0;
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler may only touch a lock-free atomic");
int noticed = 0;
std::array<struct sigaction, Signals.size()> before{};

// Posted by the handler, which may call little else. It is made before any handler can run and never destroyed, nor
// made again: a handler that the system began on another thread may still be posting it when the module that installed
// the handler is gone.
class Arrival {
public:
    Arrival() { sem_init(&_posts, 0, 0); }
    Arrival(const Arrival&) = delete;
    Arrival& operator=(const Arrival&) = delete;

    void Post() { sem_post(&_posts); }
    void Wait() {
        while (sem_wait(&_posts) != 0 && errno == EINTR) {
        }
    }
    // Forgets the posts of an earlier module's life.
    void Drain() {
        while (sem_trywait(&_posts) == 0) {
        }
    }

private:
    sem_t _posts;
};

static_assert(std::is_trivially_destructible_v<Arrival>);
Arrival arrival; // of static storage, and with nothing to destroy: it outlives every handler

extern "C" void OnQuitSignal(int signal) {
    received.store(signal, std::memory_order_relaxed);
    arrival.Post();
}

// The thread that should carry out the quit is stuck somewhere, perhaps halfway through a change, perhaps holding the
// allocator's or the console's lock. So this touches nothing that the game touches: one line straight to the console's
// descriptor, from a buffer of its own, and then the signal's own way out.
[[noreturn]] void EndAsTheSignalDoes(int signal) {
    std::array<char, 160> line;
    const auto end = fmt::format_to_n(line.data(), line.size() - 1,
                                      "The quit on SIG{} has not ended in {} s: ending now, as the signal does, with "
                                      "what is on the disk",
                                      sigabbrev_np(signal), QuitSignals::QuitDeadline.count());
    *end.out = '\n';
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line.data(), end.out + 1 - line.data());
    std::signal(signal, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    raise(signal);
    std::_Exit(128 + signal); // only where the signal did not end it
}

// Asleep until the first signal, then gives the quit that it asked for its deadline.
void Watch(std::stop_token stop) {
    // A post that a handler of an earlier module's life left behind asks nothing of this one.
    do
        arrival.Wait();
    while (!stop.stop_requested() && received.load(std::memory_order_relaxed) == 0);
    std::mutex mutex;
    std::condition_variable_any ended;
    std::unique_lock lock(mutex);
    if (!ended.wait_for(lock, stop, QuitSignals::QuitDeadline, [] { return false; }) && !stop.stop_requested())
        EndAsTheSignalDoes(received.load(std::memory_order_relaxed));
}

} // namespace

QuitSignals::QuitSignals() {
    received = noticed = 0;
    arrival.Drain();
    _watchdog = std::jthread(Watch);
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
    _watchdog.request_stop();
    arrival.Post();
    _watchdog.join();
}

void QuitSignals::OnFrame(FramePhase phase) {
    const int signal = received.load(std::memory_order_relaxed);
    if (phase != FramePhase::Input || signal == noticed)
        return;
    noticed = signal;
    Console::Log(fmt::format("Quitting on SIG{}", sigabbrev_np(noticed)));
    Engine::Current().RequestQuit();
}

int QuitSignals::Received() const {
    return received.load(std::memory_order_relaxed);
}

} // namespace Platform
