#pragma once

#include <type_traits>

#include "platform/base/Math.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace Platform {

class SceneObject;

// Makes tweens. Each ends with its owner (for a pooled object, with its current life) but goes on while the owner is
// merely inactive. Values are written in the frame's tween phase, never at the call. Times are seconds.
namespace Tweens {

// The object is the owner. The start value is read when the delay is over.
Tween Move(SceneObject& object, Vec3 to, float duration);
Tween MoveLocal(SceneObject& object, Vec3 to, float duration);
Tween MoveLocalX(SceneObject& object, float to, float duration);
Tween MoveLocalY(SceneObject& object, float to, float duration);
// Adds to whatever else moves the object.
Tween MoveBy(SceneObject& object, Vec3 offset, float duration);
Tween Scale(SceneObject& object, Vec2 to, float duration);
Tween Scale(SceneObject& object, float to, float duration);
// Local rotation in degrees, not wrapped: from 0 to -360 is a full clockwise turn.
Tween Rotate(SceneObject& object, float to, float duration);

Tween DelayedCall(Owner owner, float delay, std::function<void()> callback, TweenClock clock = TweenClock::Engine);

// Ends the tweens of one owner, or of everybody, without completing them.
void Kill(const Object& owner);
void KillAll();

// How fast TweenClock::Game runs against the engine's clock.
void SetGameClockScale(float scale);

// Every tweened value travels as four floats.
namespace Channel {

inline Vec4 Pack(float v) {
    return {v, 0, 0, 0};
}
inline Vec4 Pack(Vec2 v) {
    return {v, 0, 0};
}
inline Vec4 Pack(Vec3 v) {
    return {v, 0};
}
inline Vec4 Pack(Color c) {
    return {c.r, c.g, c.b, c.a};
}

template <class T>
T Unpack(Vec4 v) {
    if constexpr (std::is_same_v<T, float>)
        return v.x;
    else if constexpr (std::is_same_v<T, Color>)
        return {v.x, v.y, v.z, v.w};
    else
        return T(v);
}

Tween Start(Owner owner, Vec4 from, Vec4 to, float duration, std::function<void(Vec4)> write,
            std::function<Vec4()> readStart = {});

} // namespace Channel

// Any float, Vec2, Vec3 or Color, through a setter:
//
//     Tweens::To(this, _group->Alpha(), 0.0f, 0.5f, [this](float alpha) { _group->SetAlpha(alpha); });
template <class T, class Setter>
requires(!std::invocable<T>) Tween To(Owner owner, T from, std::type_identity_t<T> to, float duration, Setter set) {
    return Channel::Start(owner, Channel::Pack(from), Channel::Pack(to), duration,
                          [set](Vec4 value) { set(Channel::Unpack<T>(value)); });
}

// The same with a getter for the start value, which is asked when the delay is over.
template <std::invocable Getter, class Setter>
Tween To(Owner owner, Getter get, std::decay_t<std::invoke_result_t<Getter>> to, float duration, Setter set) {
    return Channel::Start(
        owner, {}, Channel::Pack(to), duration, [set](Vec4 value) { set(Channel::Unpack<decltype(to)>(value)); },
        [get] { return Channel::Pack(get()); });
}

} // namespace Tweens
} // namespace Platform
