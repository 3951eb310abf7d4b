/*
 * Coroutines started on a pooled object are checked for when they stop and where their results and
 * exceptions go. Worker supplies the coroutines, and the fixture holds the counters and the text
 * they write through bare pointers, so it must outlive them. Frames and seconds pass when a test
 * asks for them, which fixes the frame on which each coroutine resumes.
 */
#include "platform/async/Task.h"

#include "platform/async/WorkerPool.h"
#include "support/EngineTest.h"
#include "support/Patience.h"

namespace Platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Worker : Component {
    Routine Count(int* counter) {
        for (;;) {
            ++*counter;
            co_await NextFrame();
        }
    }

    Routine SwitchOffOwnHost(int* counter) {
        co_await NextFrame();
        Host().SetActive(false);
        ++*counter;
        co_await NextFrame();
        ++*counter;
    }

    Task<std::string> NameAfter(float seconds) {
        co_await WaitForSeconds(seconds);
        // The host is read after the wait, so resuming once it is destroyed would touch an object
        // that is gone.
        if (Host().name.empty())
            throw std::runtime_error("nameless");
        co_return Host().name;
    }
};

// Takes the awaitable by value, because the coroutine's frame must hold it across suspensions.
// Errors other than a time-out pass through to whoever runs the task.
template <class Awaitable>
Task<> Store(Awaitable work, std::string* result) {
    try {
        *result = co_await work;
    } catch (const TimeoutError&) {
        *result = "timed out";
    }
}

class TaskTest : public EngineTest {
protected:
    const Object owner;
    Worker& worker = CreateObject("Wade").Add<Worker>();
    int routine = 0, task = 0;
    std::string result;
};

TEST_F(TaskTest, RoutinesEndWithDeactivationAndTasksWithThePooledLife) {
    // Both counts reach 1 within the start calls and 2 after one frame. Switching the host off
    // ends the routine there; the task counts two more frames, to 4, and ends with EndLife.
    const TaskHandle handle = worker.StartRoutine(worker.Count(&routine));
    worker.StartTask(worker.Count(&task));
    RunFrames();
    worker.Host().SetActive(false);
    worker.Host().SetActive(true);
    RunFrames(2);
    worker.Host().EndLife();
    RunFrames(2);
    EXPECT_EQ(routine, 2);
    EXPECT_EQ(task, 4);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(TaskTest, ARoutineThatStopsItsHostRunsToItsNextSuspension) {
    worker.StartRoutine(worker.SwitchOffOwnHost(&routine));
    RunFrames(5);
    EXPECT_EQ(routine, 1);
}

TEST_F(TaskTest, AMethodIsNotResumedAfterItsObjectIsGoneWhoeverAwaitsIt) {
    const TaskHandle handle = StartTask(owner, Store(worker.NameAfter(1), &result));
    Destroy(worker.Host());
    RunSeconds(2);
    EXPECT_EQ(result, "");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(TaskTest, ResultsErrorsAndTimeOutsReachTheCaller) {
    StartTask(owner, Store(WithTimeout(worker.NameAfter(1), 2), &result));
    RunSeconds(1.1f);
    EXPECT_EQ(result, "Wade");

    StartTask(owner, Store(WithTimeout(worker.NameAfter(2), 1), &result));
    // Three seconds also pass the 2 s at which the abandoned work would have ended, so a late
    // result would show.
    RunSeconds(3);
    EXPECT_EQ(result, "timed out");

    worker.Host().name.clear();
    worker.StartTask(Store(worker.NameAfter(0), &result));
    RunFrames();
    EXPECT_THAT(console.errors, ElementsAre(HasSubstr("Worker: nameless")));
}

TEST_F(TaskTest, WorkOnAnotherThreadContinuesOnTheMainOne) {
    std::thread::id workedOn, continuedOn;
    RunOnWorker([] { return std::this_thread::get_id(); }).Then(owner, [&](std::thread::id id) {
        workedOn = id;
        continuedOn = std::this_thread::get_id();
    });
    // The continuation runs within a frame, so the wait has to keep running frames.
    ASSERT_TRUE(Testing::WaitUntil(
        "the work to continue", [&] { return continuedOn != std::thread::id(); }, [this] { RunFrames(); }));
    EXPECT_EQ(continuedOn, std::this_thread::get_id());
    EXPECT_NE(workedOn, continuedOn);
}

} // namespace
} // namespace Platform
