#pragma once

#include <memory>
#include <vector>

#include "platform/async/Task.h"

namespace Platform {

// Resumes every started routine and task, in the order started. Nothing else ever resumes a coroutine, and each is
// checked just before, so none runs on behalf of the dead.
class TaskRunner : public Module {
public:
    // With a host it is a routine of that component.
    TaskHandle Start(Owner owner, Task<> task, const Component* host = nullptr);
    void StopEverything();

    void OnFrame(FramePhase phase) override;

private:
    friend struct CoroutineLink;

    void Poll(Fiber& fiber);
    void Resume(Fiber& fiber);

    std::vector<std::unique_ptr<Fiber>> _fibers;
    bool _anyWaitsForFixedStep = false;
};

} // namespace Platform
