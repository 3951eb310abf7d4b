#pragma once

#include "core/Prelude.h"
#include "core/Signal.h"

namespace Game {

// What happens to the player, for whoever cares.
struct PlayerEvents {
    static inline Signal<int> OnPlayerTakeDamage; // the health that is left
    // Who was healed (the companion too), the amount asked for, and whether to show it as a number.
    static inline Signal<SceneObject&, int, bool> OnPlayerGainHealth;
    static inline Signal<> OnPlayerDeath;
    static inline Signal<> OnPlayerRevive;
    static inline Signal<int> OnPlayerGainExperience; // the experience before the gain
    static inline Signal<int> OnPlayerLevelUp;        // the new level
};

} // namespace Game
