#pragma once

#include <coroutine>
#include <exception>

#include "platform/base/Object.h"
#include "platform/scene/Module.h"

namespace Platform {

class Component;
class Wait;
struct Fiber;

// What the runner knows of one coroutine in a chain of awaiting ones.
struct CoroutineLink {
    std::coroutine_handle<> coroutine;
    CoroutineLink* caller = nullptr;
    Fiber* fiber = nullptr;
    Owner self; // the object whose method this is, if it is one
    bool isMethod = false;
    std::exception_ptr error;

    void Suspend(Wait& wait, FramePhase resumeIn);
};

// One started routine or task: the chain of its coroutines, of which the innermost waits. Owned by the TaskRunner.
struct Fiber final : Object {
    ~Fiber() override { root->coroutine.destroy(); }

    // Whether it may still be resumed: not finished or stopped, and neither its owner nor any object in the chain gone.
    bool IsAlive() const;

    CoroutineLink* root = nullptr;
    CoroutineLink* innermost = nullptr;
    Wait* wait = nullptr;
    FramePhase resumeIn = FramePhase::Routines;
    std::int64_t suspendedInFrame = 0;
    Owner owner;
    const std::uint32_t* hostEpoch = nullptr; // of a routine's component, which is also the owner
    std::uint32_t startEpoch = 0;
    bool ended = false;
};

} // namespace Platform
