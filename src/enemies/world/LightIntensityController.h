#pragma once

#include "core/Prelude.h"
#include "platform/Forward.h"

namespace Game {

// Swings a light between two intensities, also while the game is paused.
class LightIntensityController final : public Component {
public:
    Ref<Light2D> controlledLight;
    float minIntensity = 0;
    float maxIntensity = 5;
    float speed = 2; // intensity a second

    void Start() override;
    void Update() override;

private:
    bool _increasing = true;
};

} // namespace Game
