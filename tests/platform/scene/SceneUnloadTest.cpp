/*
 * Starts tweens, timers, a frame subscription and coroutines on two components, then loads another
 * scene while that work is in flight. One latch holds back both the server's reply and the
 * worker's job, so these two finish after the doomed component's scene is gone. From then on its
 * counter must stand still and its coroutines must be freed, while the survivor's work runs to its
 * end.
 */
#include <latch>

#include "platform/async/WorkerPool.h"
#include "platform/scene/FrameEvents.h"
#include "platform/scene/SceneLoader.h"
#include "platform/tween/Tweens.h"
#include "support/LoopbackServer.h"
#include "support/OutsideWorldTest.h"
#include "support/Patience.h"

namespace Platform {
namespace {

// Starts one of everything that calls back later. Each callback goes through the component, where the address
// sanitizer would see it after the component's end, and then counts itself.
class Busybody : public Component {
public:
    std::shared_ptr<int> callbacks = std::make_shared<int>(); // each suspended coroutine holds a share

    void StartEverything(const std::string& url, Future<> job) {
        Tweens::Move(Host(), {5, 0, 0}, 1).OnComplete([this] { Count(); });
        Tweens::To(this, 0.0f, 1, 1, [this](float) { Count(); });
        Tweens::DelayedCall(this, 0.5f, [this] { Count(); });
        Sequence(this).AppendInterval(0.5f).AppendCallback([this] { Count(); });
        Services::Get<FrameEvents>().OnUpdate.Subscribe(this, [this] { Count(); });
        StartRoutine(CountAfter(WaitForSeconds(0.5f), callbacks));
        StartTask(CountAfter(job, callbacks));
        StartTask(CountAfter(Http::Get().Send({.Url = url}), callbacks));
    }

private:
    void Count() { ++*callbacks; }

    // The unnamed share lives in the coroutine frame, so the counter's use count falls when the
    // frame is destroyed, whether or not the coroutine got to its end.
    template <class Awaitable>
    Task<> CountAfter(Awaitable awaited, std::shared_ptr<int> /*share*/) {
        co_await awaited;
        Count();
    }
};

struct WithGate {
    std::latch gate{1}; // outlives the engine's workers
};

// Bases are destroyed in reverse order: with WithGate first, the latch is still there while
// OutsideWorldTest is torn down.
class SceneUnloadTest : protected WithGate, public OutsideWorldTest {};

TEST_F(SceneUnloadTest, WhatIsInFlightEndsWithItsSceneAndGoesOnForASurvivor) {
    const Testing::LoopbackServer server([this](const auto&) {
        gate.wait();
        return Testing::LoopbackServer::Response();
    });
    const Future<> job = RunOnWorker([this] { gate.wait(); });
    Busybody& doomed = CreateObject("doomed").Add<Busybody>();
    Busybody& survivor = CreateObject("survivor").Add<Busybody>();
    KeepAcrossScenes(survivor.Host());
    doomed.StartEverything(server.Url(), job);
    survivor.StartEverything(server.Url(), job);
    const std::shared_ptr<int> ofDoomed = doomed.callbacks;
    RunFrames(5);

    SceneLoader& loader = Engine::Get<SceneLoader>();
    loader.Register("Next", [](SceneObject&) {});
    loader.LoadAsync("Next");
    RunFrames();
    // Taken while the gate is still shut, so a later callback into the doomed component shows as a
    // difference.
    const int atUnload = *ofDoomed;
    gate.count_down();
    EXPECT_TRUE(RunUntilOnline([&] { return !Http::Get().HasOpenRequests(); }));
    ASSERT_TRUE(Testing::WaitUntil("the job on the worker to end", [&] { return job.IsDone(); }));
    // Outlasts the longest timer started above, the tweens of one second.
    RunSeconds(2);

    EXPECT_EQ(*ofDoomed, atUnload);
    EXPECT_EQ(ofDoomed.use_count(), 1) << "a coroutine of the old scene was never freed";
    EXPECT_EQ(survivor.callbacks.use_count(), 1);
    EXPECT_EQ(survivor.Host().Position().x, 5);
    EXPECT_THAT(console.errors, testing::IsEmpty());
}

} // namespace
} // namespace Platform
