#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/async/Future.h"
#include "platform/scene/Engine.h"

namespace Platform {

// A few threads for work that must not hold up a frame. They start with the first job. At the engine's end, running
// jobs are waited for and queued ones dropped.
class WorkerPool : public Module {
public:
    WorkerPool();

    void Enqueue(std::function<void()> job);

private:
    void Work(std::stop_token stop);

    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::deque<std::function<void()>> _jobs;
    std::vector<std::jthread> _threads; // last, so that they are joined before the rest goes
};

// The work must own all that it uses, and touch no Object, Ref or console. To cancel it, let it watch a stop_token.
template <class Work, class T = std::invoke_result_t<Work>>
Future<T> RunOnWorker(Work work) {
    const Promise<T> promise;
    Engine::Get<WorkerPool>().Enqueue([promise, work = std::move(work)]() mutable {
        try {
            if constexpr (std::is_void_v<T>) {
                work();
                promise.SetValue();
            } else {
                promise.SetValue(work());
            }
        } catch (...) {
            promise.SetError(std::current_exception());
        }
    });
    return promise.GetFuture();
}

} // namespace Platform
