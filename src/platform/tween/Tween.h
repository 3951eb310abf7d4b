#pragma once

#include <functional>

#include "platform/base/Object.h"
#include "platform/tween/Ease.h"

namespace Platform {

class TweenState;

enum class TweenClock {
    Engine, // runs on through the game's pause: screens, the camera
    Game,   // follows the game's speed and stands still in its pause: weapons, effects, pick-ups
};

enum class LoopType {
    Restart,
    Yoyo,        // every second loop runs backwards
    Incremental, // every loop starts where the one before ended
};

// A handle to a tween made by one of the Tweens functions. Dropping the handle does not stop the tween, and once the
// tween has ended every operation does nothing. Set it up in the frame that made it:
//
//     _bob = Tweens::MoveLocalY(arrow, 0.5f, 0.5f).SetEase(Ease::InOutSine).SetLoops(Tween::Forever, LoopType::Yoyo);
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(TweenState& state);

    // OutQuad unless set.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    // Engine unless set.
    Tween SetClock(TweenClock clock) const;
    // Rounds every value to whole units.
    Tween SetSnapping() const;
    // A second owner, for callbacks that use something other than the tweened object. The tween ends with either.
    Tween LinkTo(Owner owner) const;

    // When the delay is over.
    Tween OnStart(std::function<void()> callback) const;
    // After each new value.
    Tween OnUpdate(std::function<void()> callback) const;
    // Not for a tween that is killed.
    Tween OnComplete(std::function<void()> callback) const;

    bool IsActive() const;
    // Leaves the value where it is.
    void Kill() const;
    // Jumps to the end and runs the callbacks. An endless tween is killed.
    void Complete() const;

private:
    friend class Sequence;

    TweenState* State() const;

    TweenState* _state = nullptr;
    Owner _use; // states are recycled; this tells whether ours has been
};

} // namespace Platform
