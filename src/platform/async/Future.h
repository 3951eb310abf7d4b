#pragma once

#include <atomic>
#include <exception>
#include <memory>
#include <optional>
#include <variant>

#include "platform/async/Task.h"

namespace Platform {

template <class T>
class Promise;

// A result that arrives later, from any thread. Awaiting it resumes on the main thread, at once when it is already
// there, and gives the value or throws the error. Copies share the one result.
template <class T = void>
class Future final : public Wait {
public:
    bool IsDone() const { return _state->done.load(std::memory_order_acquire); }

    // Only once it is done.
    T Get() const {
        if (_state->error)
            std::rethrow_exception(_state->error);
        if constexpr (!std::is_void_v<T>)
            return _state->value.value();
    }

    // Calls back with the value if the owner still lives by then; an error is logged instead.
    template <class Receiver>
    TaskHandle Then(Owner owner, Receiver receive) const {
        return StartTask(owner, Deliver(*this, std::move(receive)));
    }

    bool KeepWaiting() override { return !IsDone(); }
    bool await_ready() const { return IsDone(); }
    T await_resume() const { return Get(); }

private:
    friend class Promise<T>;

    struct State {
        std::atomic<bool> done = false;
        std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
        std::exception_ptr error;
    };

    template <class Receiver>
    static Task<> Deliver(Future future, Receiver receive) {
        co_await future;
        if constexpr (std::is_void_v<T>)
            receive();
        else
            receive(future.Get());
    }

    Future() = default;

    std::shared_ptr<State> _state = std::make_shared<State>();
};

// The giving end of a Future. The first value or error counts; only one thread may give.
template <class T = void>
class Promise {
public:
    Promise() {}

    Future<T> GetFuture() const { return _future; }
    // Nobody holds the future any more, so the work can be dropped.
    bool IsAbandoned() const { return _future._state.use_count() == 1; }

    template <class... Value>
    void SetValue(Value&&... value) const {
        Finish([&](auto& state) { state.value.emplace(std::forward<Value>(value)...); });
    }
    void SetError(std::exception_ptr error) const {
        Finish([&](auto& state) { state.error = error; });
    }

private:
    template <class Store>
    void Finish(Store store) const {
        if (_future.IsDone())
            return;
        store(*_future._state);
        _future._state->done.store(true, std::memory_order_release);
    }

    Future<T> _future;
};

// Awaits the task or future and hands its outcome to the promise.
template <class T, template <class> class Awaitable>
Task<> Fulfil(Promise<T> promise, Awaitable<T> work) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await work;
            promise.SetValue();
        } else {
            T value = co_await work;
            promise.SetValue(std::move(value));
        }
    } catch (...) {
        promise.SetError(std::current_exception());
    }
}

// Starts a task beside the caller, who can await its result later.
template <class T, template <class> class Awaitable>
Future<T> Launch(Owner owner, Awaitable<T> work) {
    const Promise<T> promise;
    StartTask(owner, Fulfil(promise, std::move(work)));
    return promise.GetFuture();
}

class TimeoutError : public std::runtime_error {
public:
    TimeoutError() : std::runtime_error("The operation has timed out.") {}
};

// The result of a task or future; after that many seconds of engine time the task is dropped and TimeoutError thrown.
template <class T, template <class> class Awaitable>
Task<T> WithTimeout(Awaitable<T> work, float seconds) {
    const Object scope;
    const Future<T> result = Launch(scope, std::move(work));
    for (const double end = Clock::Now() + seconds; !result.IsDone();) {
        if (Clock::Now() >= end)
            throw TimeoutError();
        co_await NextFrame();
    }
    co_return result.Get();
}

} // namespace Platform
