#pragma once

#include "core/Prelude.h"

namespace Game {

// Shows testers the frame rate, the game time and the version.
class FPSDisplay : public Component {
public:
    bool showDebug = false;

    void Update() override;
    void OnGUI() override;

private:
    float _deltaTime = 0; // smoothed
};

} // namespace Game
