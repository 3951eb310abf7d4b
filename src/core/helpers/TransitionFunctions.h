#pragma once

#include "core/Prelude.h"
#include "platform/tween/Curve.h"

namespace Game {

// Routines that move an object along a curve from where it stands, in game time; only the delay is engine time. They
// never snap to the target, and a curve may overshoot it. Start one on a component of the moved object.
namespace TransitionFunctions {

Routine Move(Ref<SceneObject> moveThis, Vec3 toThis, float delay, float time, Curve curve,
             std::function<void()> onFinish = {});
// Follows a moving target, and makes for its last position if it is destroyed.
Routine Move(Ref<SceneObject> moveThis, Ref<SceneObject> toThis, float delay, float time, Curve curve,
             std::function<void()> onFinish = {});

} // namespace TransitionFunctions

// The same in engine time, which runs on during a pause.
namespace Helper::TransitionFunctions {

Routine Move(Ref<SceneObject> moveThis, Vec3 toThis, float delay, float time, Curve curve,
             std::function<void()> onFinish = {});
Routine Move(Ref<SceneObject> moveThis, Ref<SceneObject> toThis, float delay, float time, Curve curve,
             std::function<void()> onFinish = {});

} // namespace Helper::TransitionFunctions
} // namespace Game
