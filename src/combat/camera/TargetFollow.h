#pragma once

#include "core/Prelude.h"

namespace Game {

// Keeps the camera that it sits on over a target: smoothed, shaken while the manager says so, and inside the map. It
// runs on engine time, so it settles during a pause too.
class TargetFollow : public Component {
public:
    Ref<SceneObject> _target; // set by the builder
    float damping = 0.15f;    // smoothing time in seconds; 0 sits on the target
    Vec3 offset{};

    SceneObject* Target() const { return _target; }
    // Both put the camera in place at once. A null target is ignored.
    void SetTarget(SceneObject* target);
    void SetOffset(Vec3 newOffset);

    void Start() override;
    void Update() override;

private:
    Vec3 DesiredPosition() const;

    Vec3 _velocity{};
};

} // namespace Game
