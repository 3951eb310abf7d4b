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

// The player's tuning, from content/config/player.json. Times are seconds.
struct ScriptablePlayerConfig {
    float Speed = 10; // units a second; replaced by the character's own at the start of a run
    float MotionSpeed = 1.25f;
    float TeleportFadeDuration = 0;
    float TeleportFadeDelay = 0;
    float TeleportDuration = 0;
    std::vector<HealthBarColor> HealthBarColors; // every health bar's, in order
    float AicoHealthFactor = 1;                  // multiplies the companion's health

    // The first colour that reaches up to that fraction; white when none does.
    Color GetHealthBarColor(float healthFraction) const {
        for (const HealthBarColor& entry : HealthBarColors)
            if (entry.upTo >= healthFraction)
                return entry.color;
        return Colors::White;
    }

    JSON_FIELDS(Speed, MotionSpeed, TeleportFadeDuration, TeleportFadeDelay, TeleportDuration, HealthBarColors,
                AicoHealthFactor)
};

} // namespace Game
