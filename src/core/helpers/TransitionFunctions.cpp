/*
 * Four public overloads feed one coroutine, MoveAlong, which waits out the delay, moves the object
 * once a frame and then calls onFinish. They differ in the clock, passed as a function that gives
 * the last frame's seconds, and in whether there is an object to follow.
 */
#include "core/helpers/TransitionFunctions.h"

#include "core/time/TimeService.h"

namespace Game {
namespace {

float GameDeltaTime() {
    return Services::Get<TimeService>().DeltaTime();
}

// Everything is taken by value because the coroutine lives on after the caller's arguments are
// gone.
Routine MoveAlong(float (*deltaTime)(), Ref<SceneObject> moved, Ref<SceneObject> followed, Vec3 target, float delay,
                  float time, Curve curve, std::function<void()> onFinish) {
    if (delay > 0)
        co_await WaitForSeconds(delay);
    // Read after the delay, so the move starts from wherever the object is by then.
    const Vec3 start = moved->Position();
    // With a time of 0 or less the loop is skipped: the object stays put and onFinish is called
    // right after the delay.
    for (float elapsed = 0; elapsed < time;) {
        // Time is added before the step, so the last one may pass 1: with a time of 1 and frames
        // of 0.4 the curve is read at 0.4, 0.8 and 1.2.
        elapsed += deltaTime();
        if (followed)
            target = followed->Position();
        moved->SetPosition(LerpUnclamped(start, target, curve.Evaluate(elapsed / time)));
        co_await NextFrame();
    }
    if (onFinish)
        onFinish();
}

} // namespace

Routine TransitionFunctions::Move(Ref<SceneObject> moveThis, Vec3 toThis, float delay, float time, Curve curve,
                                  std::function<void()> onFinish) {
    return MoveAlong(GameDeltaTime, moveThis, nullptr, toThis, delay, time, std::move(curve), std::move(onFinish));
}

Routine TransitionFunctions::Move(Ref<SceneObject> moveThis, Ref<SceneObject> toThis, float delay, float time,
                                  Curve curve, std::function<void()> onFinish) {
    // The position is read at the call, so toThis must exist then; it remains the target if the
    // object is gone before the first step.
    return MoveAlong(GameDeltaTime, moveThis, toThis, toThis->Position(), delay, time, std::move(curve),
                     std::move(onFinish));
}

Routine Helper::TransitionFunctions::Move(Ref<SceneObject> moveThis, Vec3 toThis, float delay, float time, Curve curve,
                                          std::function<void()> onFinish) {
    return MoveAlong(Clock::DeltaTime, moveThis, nullptr, toThis, delay, time, std::move(curve), std::move(onFinish));
}

Routine Helper::TransitionFunctions::Move(Ref<SceneObject> moveThis, Ref<SceneObject> toThis, float delay, float time,
                                          Curve curve, std::function<void()> onFinish) {
    return MoveAlong(Clock::DeltaTime, moveThis, toThis, toThis->Position(), delay, time, std::move(curve),
                     std::move(onFinish));
}

} // namespace Game
