#pragma once

#include "core/Prelude.h"
#include "platform/Forward.h"
#include "platform/tween/Curve.h"

namespace Game {

// Swells the button on its object while a finger holds it.
class BoingButton : public Component {
public:
    float scalePercent = 5;
    float timeAnimation = 0.2f; // seconds, there and back
    Curve animationCurve{{{.time = 0, .value = 0, .outTangent = 2}, {.time = 1, .value = 1}}};

    void OnPointerDown();
    void OnPointerUp();

    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    Routine ScaleTo(Vec2 target);

    Ref<Button> _myButton;
    std::optional<Vec2> _initialScale;
    bool _isWork = false;
};

} // namespace Game
