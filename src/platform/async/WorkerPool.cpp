/*
 * Runs queued jobs, oldest first, on two threads that sleep until there is a job or a request to
 * stop.
 */
#include "platform/async/WorkerPool.h"

namespace Platform {

WorkerPool::WorkerPool() {
    constexpr int ThreadCount = 2;
    for (int i = 0; i < ThreadCount; ++i)
        _threads.emplace_back([this](std::stop_token stop) { Work(stop); });
}

WorkerPool::~WorkerPool() {
    // Ask all before the first is joined, or their waits would add up.
    for (std::jthread& thread : _threads)
        thread.request_stop();
}

void WorkerPool::Enqueue(Job job) {
    const std::lock_guard lock(_mutex);
    _jobs.push_back(std::move(job));
    _wake.notify_one();
}

void WorkerPool::Work(std::stop_token stop) {
    for (;;) {
        std::unique_lock lock(_mutex);
        _wake.wait(lock, stop, [this] { return !_jobs.empty(); });
        if (stop.stop_requested())
            return;
        const Job job = std::move(_jobs.front());
        _jobs.pop_front();
        // Lets the other thread take jobs while this one runs.
        lock.unlock();
        job(stop);
    }
}

} // namespace Platform
