#pragma once

#include <vector>

#include "platform/base/Math.h"
#include "platform/tween/Tween.h"

namespace Platform {

// What a tween was told to do, and how far it has come.
struct TweenSettings {
    Owner owner, link;
    TweenClock clock = TweenClock::Engine;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    int loops = 1;
    float delay = 0, duration = 0;
    double elapsed = 0; // the delay included
    Vec4 from{}, to{}, lastValue{};
    bool snapping = false;
    bool writesSteps = false; // `write` is given the change since its last call
    bool isNested = false;    // advanced by its sequence
    bool hasStarted = false, hasEnded = false;
    std::function<void(Vec4)> write;
    std::function<Vec4()> readStart;
    std::function<void()> onStart, onUpdate, onComplete;
};

// One running tween, delayed call or sequence; private to this folder. Each use of a recycled state is one life.
class TweenState : public Object, public TweenSettings {
public:
    bool IsRunning() const { return !hasEnded && owner.IsAlive() && link.IsAlive(); }
    // From its start to its end, delay and loops included; one loop for an endless tween.
    float Length() const { return delay + duration * static_cast<float>(std::max(loops, 1)); }

    void Adopt(TweenState& child, float startTime);
    // Moves on to that many seconds since the tween was made. An exception in a callback is logged and ends it.
    void AdvanceTo(double time);
    void End();
    // Releases the callbacks, so none of them may be running.
    void Recycle();

private:
    struct Child {
        TweenState* state;
        Owner use;
    };

    void Play();
    Vec4 ValueAt(double playTime, bool isAtEnd) const;

    std::vector<Child> _children;
};

} // namespace Platform
