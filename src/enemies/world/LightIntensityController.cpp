/*
 * Moves a light's intensity back and forth between its two limits at a steady speed.
 */
#include "enemies/world/LightIntensityController.h"

#include "platform/render/Light2D.h"

namespace Game {

void LightIntensityController::Start() {
    if (controlledLight)
        controlledLight->intensity = minIntensity;
}

void LightIntensityController::Update() {
    if (!controlledLight)
        return;
    const float target = _increasing ? maxIntensity : minIntensity;
    controlledLight->intensity = MoveTowards(controlledLight->intensity, target, speed * Clock::DeltaTime());
    // Exact equality relies on MoveTowards stopping on the target itself; the direction turns on
    // the frame that arrives.
    if (controlledLight->intensity == target)
        _increasing = !_increasing;
}

} // namespace Game
