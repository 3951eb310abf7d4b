#pragma once

#include "core/Prelude.h"
#include "platform/animation/Animator.h"

namespace Game {

// Lets an animation state repeat a number of times, by then clearing the flag on which it is entered again.
class PlayAnimationMultipleTimes final : public StateBehaviour {
public:
    explicit PlayAnimationMultipleTimes(int playCount, AnimatorId playBoolName = "shouldPlay")
        : _playCount(playCount), _playBoolName(playBoolName) {}

    void OnStateEnter(Animator& animator) override {
        if (++_runCount >= _playCount)
            animator.SetBool(_playBoolName, false);
    }

private:
    int _playCount;
    int _runCount = 0;
    AnimatorId _playBoolName;
};

} // namespace Game
