#include "platform/window/QuitSignals.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <optional>
#include <thread>

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <sched.h>
#include <semaphore.h>

namespace Platform {
namespace {

// A quit signal's handler, caught on the thread that the system chose, as it is about to post.
std::atomic<bool> isHandlerHeld = false, mayPost = true;
std::atomic<pthread_t> handlerThread{};
// A semaphore destroyed or made again while that handler was held, and the posts that then reached it.
std::atomic<const sem_t*> spoiled = nullptr;
std::atomic<int> postsToASpoiledSemaphore = 0;

template <class Function>
Function* Real(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

void SpoilIfAHandlerIsHeld(const sem_t* semaphore) {
    if (isHandlerHeld)
        spoiled = semaphore;
}

} // namespace
} // namespace Platform

// The module's own calls reach these before the C library's.
extern "C" int sem_post(sem_t* semaphore) {
    using namespace Platform;
    static auto* const real = Real<int(sem_t*)>("sem_post");
    if (pthread_equal(pthread_self(), handlerThread.load())) {
        isHandlerHeld = true;
        while (!mayPost)
            sched_yield();
        postsToASpoiledSemaphore += spoiled.load() == semaphore;
        isHandlerHeld = false;
    }
    return real(semaphore);
}

extern "C" int sem_destroy(sem_t* semaphore) {
    static auto* const real = Platform::Real<int(sem_t*)>("sem_destroy");
    Platform::SpoilIfAHandlerIsHeld(semaphore);
    return real(semaphore);
}

extern "C" int sem_init(sem_t* semaphore, int shared, unsigned value) {
    static auto* const real = Platform::Real<int(sem_t*, int, unsigned)>("sem_init");
    Platform::SpoilIfAHandlerIsHeld(semaphore);
    return real(semaphore, shared, value);
}

namespace Platform {
namespace {

// A quit signal whose handler is still running on another thread when the game ends, and the next launch of the
// module begins: the handler finishes on a semaphore that is whole.
TEST(QuitSignals, AHandlerStillRunningAsTheModuleGoesFinishesSafely) {
    std::optional<QuitSignals> signals(std::in_place);
    mayPost = false;
    std::thread system([] {
        handlerThread = pthread_self();
        pthread_kill(pthread_self(), SIGTERM);
    });
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!isHandlerHeld && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(isHandlerHeld) << "the handler never ran";

    signals.reset();
    signals.emplace();
    mayPost = true;
    system.join();
    EXPECT_EQ(postsToASpoiledSemaphore, 0) << "the handler posted a semaphore destroyed or made again under it";
    // What it posted asks nothing of the next launch's module, even once its quit would have ended.
    std::this_thread::sleep_for(QuitSignals::QuitDeadline + std::chrono::seconds(1));
    EXPECT_EQ(signals->Received(), 0);
    signals.reset();
}

} // namespace
} // namespace Platform
