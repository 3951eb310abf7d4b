#pragma once

#include "core/Prelude.h"

namespace Game {

// The testers' panel in the game scene.
class DebugManager : public Component {
public:
    static void ToggleTestMode();
};

} // namespace Game
