#pragma once

#include "core/Signal.h"

namespace Game {

struct SceneEvents {
    // The run is being left for the main menu; the game scene stands for two more seconds.
    static inline Signal<> OnSceneTransitionGameToMain;
};

} // namespace Game
