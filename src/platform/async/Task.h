#pragma once

#include <coroutine>
#include <functional>
#include <optional>
#include <utility>

#include "platform/async/Fiber.h"
#include "platform/async/Wait.h"

namespace Platform {

template <class T>
struct TaskResult : CoroutineLink {
    std::optional<T> value;

    void return_value(T result) { value.emplace(std::move(result)); }
    T Take() { return std::move(*value); }
};

template <>
struct TaskResult<void> : CoroutineLink {
    void return_void() {}
    void Take() {}
};

// A coroutine that does nothing until it is awaited or started (Component::StartRoutine, StartTask). Awaiting it gives
// its result or throws its exception. A method of an Object is never resumed once that object is destroyed, whoever
// awaits it: the whole chain is dropped.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : TaskResult<T> {
        promise_type() = default;
        template <class Self, class... Args>
        requires std::convertible_to < std::remove_reference_t<Self>
        *, const Object* > explicit promise_type(Self& object, Args&...) {
            this->self = Owner::AcrossLives(object);
            this->isMethod = true;
        }

        Task get_return_object() {
            this->coroutine = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task(this);
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct ReturnToCaller : std::suspend_always {
                std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> done) noexcept {
                    CoroutineLink* caller = done.promise().caller;
                    return caller ? caller->coroutine : std::noop_coroutine();
                }
            };
            return ReturnToCaller{};
        }
        void unhandled_exception() { this->error = std::current_exception(); }
    };

    Task(Task&& other) noexcept : _promise(std::exchange(other._promise, nullptr)) {}
    Task& operator=(Task other) noexcept {
        std::swap(_promise, other._promise);
        return *this;
    }
    ~Task() {
        if (_promise)
            _promise->coroutine.destroy();
    }

    auto operator co_await() const noexcept { return Awaiter(_promise); }

private:
    friend class TaskRunner;

    class Awaiter {
    public:
        explicit Awaiter(promise_type* callee) : _callee(callee) {}

        bool await_ready() const { return false; }
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
            _callee->caller = &caller.promise();
            _callee->fiber = caller.promise().fiber;
            return _callee->coroutine;
        }
        T await_resume() {
            _callee->fiber->innermost = _callee->caller;
            if (_callee->error)
                std::rethrow_exception(_callee->error);
            return _callee->Take();
        }

    private:
        promise_type* _callee;
    };

    explicit Task(promise_type* promise) : _promise(promise) {}

    promise_type* _promise;
};

// The same thing, named for what Component::StartRoutine runs.
using Routine = Task<>;

// Refers to a started routine or task; harmless once that has ended. Awaiting it waits for the end.
class TaskHandle final : public Wait {
public:
    TaskHandle() = default;
    explicit TaskHandle(Fiber& fiber) : _fiber(fiber) {}

    bool IsRunning() const { return _fiber && _fiber->IsAlive(); }
    // One that stops itself still runs to its next suspension.
    void Stop() const {
        if (_fiber)
            _fiber->ended = true;
    }

    bool await_ready() const { return !IsRunning(); }
    bool KeepWaiting() override { return IsRunning(); }

private:
    Ref<Fiber> _fiber;
};

// Runs to its first suspension at once and goes on while the owner lives. An exception that leaves it is logged.
TaskHandle StartTask(Owner owner, Task<> task);
TaskHandle CallNextFrame(Owner owner, std::function<void()> callback);

} // namespace Platform
