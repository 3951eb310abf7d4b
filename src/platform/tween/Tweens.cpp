/*
 * Turns requests such as "move there in that time" into tween states. The object helpers wrap a
 * getter and a setter in To, which packs the values into four floats and comes through
 * Channel::Start to the local Add, where the runner hands out a state. MoveBy and DelayedCall go
 * to Add directly. Nothing is written here; the runner does that in its own phase.
 */
#include "platform/tween/Tweens.h"

#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/TweenRunner.h"

namespace Platform::Tweens {
namespace {

TweenState& Add(Owner owner, Vec4 to, float duration) {
    TweenState& state = Engine::Get<TweenRunner>().Add(owner);
    state.to = to;
    // Zero, negative and NaN durations all become 0, which ValueAt treats as progress 1.
    state.duration = duration > 0 ? duration : 0;
    return state;
}

Tween MoveLocalAxis(SceneObject& object, int axis, float to, float duration) {
    const auto set = [&object, axis](float value) {
        // Reads the position afresh at each write and changes one component, so tweens of X and Y
        // can run on the same object together.
        Vec3 position = object.LocalPosition();
        position[axis] = value;
        object.SetLocalPosition(position);
    };
    return To(
        object, [&object, axis] { return object.LocalPosition()[axis]; }, to, duration, set);
}

} // namespace

Tween Channel::Start(Owner owner, Vec4 from, Vec4 to, float duration, std::function<void(Vec4)> write,
                     std::function<Vec4()> readStart) {
    TweenState& state = Add(owner, to, duration);
    state.from = from;
    state.write = std::move(write);
    state.readStart = std::move(readStart);
    return Tween(state);
}

Tween Move(SceneObject& object, Vec3 to, float duration) {
    // The lambdas hold a plain reference to the object. That works because it is also the owner,
    // and Play tests IsRunning before it calls them.
    const auto set = [&object](Vec3 position) { object.SetPosition(position); };
    return To(
        object, [&object] { return object.Position(); }, to, duration, set);
}

Tween MoveLocal(SceneObject& object, Vec3 to, float duration) {
    const auto set = [&object](Vec3 position) { object.SetLocalPosition(position); };
    return To(
        object, [&object] { return object.LocalPosition(); }, to, duration, set);
}

Tween MoveLocalX(SceneObject& object, float to, float duration) {
    return MoveLocalAxis(object, 0, to, duration);
}

Tween MoveLocalY(SceneObject& object, float to, float duration) {
    return MoveLocalAxis(object, 1, to, duration);
}

Tween MoveBy(SceneObject& object, Vec3 offset, float duration) {
    // Without a readStart, `from` stays zero and the value is the distance covered so far. For an
    // offset of 10, amounts of 0.25 and then 0.6 translate by 2.5 and then by 3.5.
    TweenState& state = Add(object, Channel::Pack(offset), duration);
    state.writesSteps = true;
    state.write = [&object](Vec4 step) { object.Translate(Vec3(step)); };
    return Tween(state);
}

Tween Scale(SceneObject& object, Vec2 to, float duration) {
    const auto set = [&object](Vec2 scale) { object.SetLocalScale(scale); };
    return To(
        object, [&object] { return object.LocalScale(); }, to, duration, set);
}

Tween Scale(SceneObject& object, float to, float duration) {
    return Scale(object, Vec2(to), duration);
}

Tween Rotate(SceneObject& object, float to, float duration) {
    const auto set = [&object](float degrees) { object.SetLocalRotation(degrees); };
    return To(
        object, [&object] { return object.LocalRotation(); }, to, duration, set);
}

Tween DelayedCall(Owner owner, float delay, std::function<void()> callback, TweenClock clock) {
    // With no duration and nothing to write, the tween reaches its end in the first advance at
    // which the delay is over. Even a delay of 0 therefore waits for the tween phase.
    return Tween(Add(owner, {}, 0)).SetDelay(delay).SetClock(clock).OnComplete(std::move(callback));
}

void Kill(const Object& owner) {
    for (TweenState* state : Engine::Get<TweenRunner>().Running())
        if (state->owner.Is(owner) || state->link.Is(owner))
            state->End();
}

void KillAll() {
    for (TweenState* state : Engine::Get<TweenRunner>().Running())
        state->End();
}

void SetGameClockScale(float scale) {
    // At 0 or below, the runner skips tweens on the Game clock, and they keep their elapsed time.
    // Nested tweens follow the clock of their sequence.
    Engine::Get<TweenRunner>().gameClockScale = scale;
}

} // namespace Platform::Tweens
