#pragma once

#include "core/Prelude.h"
#include "platform/Forward.h"

namespace Game {

// Keeps a rectangle of the interface over a moving scene object. It is disabled until it has a target. Given a figure
// to keep clear, it stands at its other offset for as long as its own would lay it over that figure.
class UIToSceneFollower : public Component {
public:
    Ref<SceneObject> _targetTransform;
    Ref<RectTransform> _mainRectTransform;
    Vec2 _offset{}; // in fractions of the screen
    Ref<SceneObject> _keepClearOf;
    Vec2 _keepClearSize{}; // world units, centred on that object
    Vec2 _asideOffset{};   // in fractions of the screen

    void SetTargetAndInitialize(SceneObject& target);

    void Awake() override { SetEnabled(_targetTransform && _mainRectTransform); }
    // Late, so that the camera has moved first.
    void LateUpdate() override;

private:
    bool Covers(Vec2 center) const;
};

} // namespace Game
