/*
 * Drives started coroutines from the frame loop. Start wraps a task in a fiber and runs it to its
 * first suspension, where Suspend notes the wait and the phase to resume in; OnFrame later goes by
 * these to resume the innermost coroutine. Dead fibers are skipped, and stay listed until a
 * Routines phase frees them.
 */
#include "platform/async/TaskRunner.h"

#include "platform/base/Console.h"
#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"

namespace Platform {
namespace {

Task<> AfterOneFrame(std::function<void()> callback) {
    co_await NextFrame();
    callback();
}

} // namespace

void CoroutineLink::Suspend(Wait& wait, FramePhase resumeIn) {
    fiber->innermost = this;
    fiber->wait = &wait;
    fiber->resumeIn = resumeIn;
    fiber->suspendedInFrame = Clock::FrameCount();
    if (resumeIn == FramePhase::FixedStep)
        Engine::Get<TaskRunner>()._anyWaitsForFixedStep = true;
}

bool Fiber::IsAlive() const {
    // The owner is tested first, because hostEpoch points into that component and must not be read
    // once it is gone.
    if (ended || !owner.IsAlive() || (hostEpoch && *hostEpoch != startEpoch))
        return false;
    for (const CoroutineLink* link = innermost; link; link = link->caller)
        if (link->isMethod && !link->self.IsAlive())
            return false;
    return true;
}

TaskHandle TaskRunner::Start(Owner owner, Task<> task, const Component* host) {
    Fiber& fiber = *_fibers.emplace_back(std::make_unique<Fiber>());
    // The fiber now owns the coroutine; left in the task as well, it would be destroyed twice.
    fiber.root = fiber.innermost = std::exchange(task._promise, nullptr);
    fiber.root->fiber = &fiber;
    fiber.owner = owner;
    if (host) {
        fiber.hostEpoch = &host->_routineEpoch;
        fiber.startEpoch = host->_routineEpoch;
    }
    if (fiber.IsAlive())
        Resume(fiber);
    return TaskHandle(fiber);
}

void TaskRunner::Resume(Fiber& fiber) {
    const std::type_info& source = fiber.owner.Type();
    fiber.innermost->coroutine.resume();
    if (!fiber.root->coroutine.done())
        return;
    fiber.ended = true;
    if (fiber.root->error)
        Guarded(source, [&] { std::rethrow_exception(fiber.root->error); });
}

void TaskRunner::Poll(Fiber& fiber) {
    try {
        if (fiber.wait->KeepWaiting())
            return;
    } catch (...) {
        // The coroutine never sees this exception; it ends where it waits.
        Console::LogCurrentException(TypeName(fiber.owner.Type()));
        fiber.ended = true;
        return;
    }
    Resume(fiber);
}

void TaskRunner::OnFrame(FramePhase phase) {
    // Cleared before the loop, so that a coroutine which waits for yet another step can set it
    // again.
    if (phase == FramePhase::FixedStep && std::exchange(_anyWaitsForFixedStep, false)) {
        // By index and with a fixed count, because a resumed coroutine may start others and so
        // reallocate the list.
        for (size_t i = 0, count = _fibers.size(); i < count; ++i)
            if (Fiber& fiber = *_fibers[i]; fiber.resumeIn == phase && fiber.IsAlive())
                Resume(fiber);
    } else if (phase == FramePhase::Routines) {
        const std::int64_t frame = Clock::FrameCount();
        // Freeing a coroutine runs destructors, which may start others; so the dead are freed once the list is whole.
        std::vector<std::unique_ptr<Fiber>> dead;
        for (size_t i = 0, count = _fibers.size(); i < count; ++i) {
            Fiber& fiber = *_fibers[i];
            // A fiber suspended in frame 10 is not polled before frame 11.
            if (!fiber.IsAlive())
                dead.push_back(std::move(_fibers[i]));
            else if (fiber.resumeIn == phase && fiber.suspendedInFrame < frame)
                Poll(fiber);
        }
        if (!dead.empty())
            std::erase(_fibers, nullptr);
    }
}

void TaskRunner::StopEverything() {
    // Destructors run here may start new tasks; these land in the fresh list and go in the next
    // round.
    while (!_fibers.empty())
        std::exchange(_fibers, {}).clear();
}

TaskHandle StartTask(Owner owner, Task<> task) {
    return Engine::Get<TaskRunner>().Start(owner, std::move(task));
}

TaskHandle CallNextFrame(Owner owner, std::function<void()> callback) {
    return StartTask(owner, AfterOneFrame(std::move(callback)));
}

} // namespace Platform
