/*
 * Lets 0.2 seconds pass, switches the glow on, and switches it off again 4 seconds after that,
 * holding the glow by reference throughout.
 */
#include "combat/characters/UpgradeGlow.h"

#include "platform/tween/Tweens.h"

namespace Game {

void ShowUpgradeGlow(SceneObject& glow) {
    constexpr float delay = 0.2f, duration = 4; // seconds on the game's clock
    Sequence(glow, TweenClock::Game)
        .AppendInterval(delay)
        .AppendCallback([&glow] { glow.SetActive(true); })
        .AppendInterval(duration)
        .AppendCallback([&glow] { glow.SetActive(false); });
}

} // namespace Game
