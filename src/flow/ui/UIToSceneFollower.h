#pragma once

#include "core/Prelude.h"
#include "platform/Forward.h"

namespace Game {

// Keeps a rectangle of the interface over a moving scene object. It is disabled until it has a target.
class UIToSceneFollower : public Component {
public:
    Ref<SceneObject> _targetTransform;
    Ref<RectTransform> _mainRectTransform;
    Vec2 _offset{}; // in fractions of the screen

    void SetTargetAndInitialize(SceneObject& target);

    void Awake() override { SetEnabled(_targetTransform && _mainRectTransform); }
    // Late, so that the camera has moved first.
    void LateUpdate() override;
};

} // namespace Game
