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
// jobs are asked to stop, all at once, and waited for; queued ones are dropped.
class WorkerPool : public Module {
public:
    using Job = std::function<void(std::stop_token)>;

    WorkerPool();
    ~WorkerPool() override;

    // The token is asked to stop at the engine's end. A job that may take long watches it.
    void Enqueue(Job job);

private:
    void Work(std::stop_token stop);

    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::deque<Job> _jobs;
    std::vector<std::jthread> _threads; // last, so that they are joined before the rest goes
};

namespace Detail {
template <class Work>
decltype(auto) Perform(Work& work, std::stop_token stop) {
    if constexpr (std::is_invocable_v<Work&, std::stop_token>)
        return work(std::move(stop));
    else
        return work();
}
} // namespace Detail

// The work must own all that it uses, and touch no Object, Ref or console. To cancel it, let it watch a stop_token: its
// own, or the one that it may take as its argument, which stops at the engine's end.
template <class Work, class T = decltype(Detail::Perform(std::declval<Work&>(), {}))>
Future<T> RunOnWorker(Work work) {
    const Promise<T> promise;
    Engine::Get<WorkerPool>().Enqueue([promise, work = std::move(work)](std::stop_token stop) mutable {
        try {
            if constexpr (std::is_void_v<T>) {
                Detail::Perform(work, std::move(stop));
                promise.SetValue();
            } else {
                promise.SetValue(Detail::Perform(work, std::move(stop)));
            }
        } catch (...) {
            promise.SetError(std::current_exception());
        }
    });
    return promise.GetFuture();
}

} // namespace Platform
