#pragma once

#include <vector>

#include "core/Prelude.h"
#include "platform/storage/JsonFields.h"

namespace Game {

struct HealthBarColor {
    float upTo = 0; // fraction of full health
    Color color;

    JSON_FIELDS(upTo, color)
};

// The first colour that reaches up to that fraction; white when none does.
inline Color ColorUpTo(const std::vector<HealthBarColor>& colors, float healthFraction) {
    for (const HealthBarColor& entry : colors)
        if (entry.upTo >= healthFraction)
            return entry.color;
    return Colors::White;
}

// The companion's bar differs from the hero's in colour, thickness and place, so that hers is never read as his health.
// It steps to the other side of her while its own place would lie over him.
struct CompanionHealthBarLook {
    std::vector<HealthBarColor> colors;
    Vec2 offset{};      // from her place on the screen, in fractions of the screen
    Vec2 asideOffset{}; // where it goes while the first would cover the hero
    Vec2 heroFigure{};  // the hero as it must leave him clear: world units, centred on his place
    float height = 8;   // layout pixels before the bar's zoom; the hero's is 8

    JSON_FIELDS(colors, offset, asideOffset, heroFigure, height)
};

// The player's tuning, from content/config/player.json. Times are seconds.
struct ScriptablePlayerConfig {
    float Speed = 10; // units a second; replaced by the character's own at the start of a run
    float MotionSpeed = 1.25f;
    float TeleportFadeDuration = 0;
    float TeleportFadeDelay = 0;
    float TeleportDuration = 0;
    std::vector<HealthBarColor> HealthBarColors; // the hero's
    CompanionHealthBarLook CompanionHealthBar;
    float AicoHealthFactor = 1; // multiplies the companion's health

    Color GetHealthBarColor(float healthFraction) const { return ColorUpTo(HealthBarColors, healthFraction); }

    JSON_FIELDS(Speed, MotionSpeed, TeleportFadeDuration, TeleportFadeDelay, TeleportDuration, HealthBarColors,
                CompanionHealthBar, AicoHealthFactor)
};

} // namespace Game
