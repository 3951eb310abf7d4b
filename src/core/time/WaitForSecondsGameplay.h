#pragma once

#include "core/time/TimeService.h"

namespace Game {

// Waits in game time, so not during a pause: `co_await WaitForSecondsGameplay(2);`. It can be kept and awaited again;
// a new waitTime applies from the next wait.
class WaitForSecondsGameplay final : public Wait {
public:
    float waitTime;

    explicit WaitForSecondsGameplay(float seconds = 0) : waitTime(seconds) {}

    void Begin() override { _timeToFinish = Now() + waitTime; }
    bool KeepWaiting() override {
        if (!_timeToFinish)
            Begin();
        if (Now() < *_timeToFinish)
            return true;
        Reset();
        return false;
    }
    void Reset() { _timeToFinish.reset(); }

private:
    static float Now() { return Services::Get<TimeService>().Time(); }

    std::optional<float> _timeToFinish;
};

} // namespace Game
