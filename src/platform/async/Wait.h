#pragma once

#include <coroutine>
#include <functional>

#include "platform/async/Fiber.h"
#include "platform/scene/Clock.h"

namespace Platform {

// Something a routine or task can co_await. It is polled once a frame from the next frame on, so every wait takes at
// least one frame and no loop around one can hang the game.
class Wait {
public:
    // Called as the coroutine suspends.
    virtual void Begin() {}
    virtual bool KeepWaiting() = 0;

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> coroutine) {
        Begin();
        coroutine.promise().Suspend(*this, FramePhase::Routines);
    }
    void await_resume() const {}

protected:
    Wait() = default;
    Wait(const Wait&) = default;
    Wait& operator=(const Wait&) = default;
    ~Wait() = default;
};

class NextFrame final : public Wait {
public:
    bool KeepWaiting() override { return false; }
};

// Resumes after the next fixed step's physics.
class NextFixedStep final : public Wait {
public:
    bool KeepWaiting() override { return false; }

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> coroutine) {
        coroutine.promise().Suspend(*this, FramePhase::FixedStep);
    }
};

// Seconds of engine time, which no pause stops.
class WaitForSeconds final : public Wait {
public:
    explicit WaitForSeconds(float seconds) : _seconds(seconds) {}

    void Begin() override { _end = Clock::Now() + _seconds; }
    bool KeepWaiting() override { return Clock::Now() < _end; }

private:
    float _seconds;
    double _end = 0;
};

class WaitUntil final : public Wait {
public:
    explicit WaitUntil(std::function<bool()> condition) : _condition(std::move(condition)) {}

    bool KeepWaiting() override { return !_condition(); }

private:
    std::function<bool()> _condition;
};

} // namespace Platform
