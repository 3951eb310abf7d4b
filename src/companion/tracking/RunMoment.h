#pragma once

#include <string>

#include "platform/storage/JsonFields.h"

namespace Game {

// Where the run stands, in words for the companion: won, lost, the boss here, close or minutes away.
struct RunMoment {
    // The words, from text/run-moments.json. {minutes} stands for the whole minutes left, rounded up.
    struct Words {
        std::string victory, defeat, bossFight, bossNear, bossLater;

        JSON_FIELDS(victory, defeat, bossFight, bossNear, bossLater)
    };

    enum class Kind { None, Victory, Defeat, BossFight, BossNear, BossLater };

    Kind kind = Kind::None;
    int minutesLeft = 0; // before the boss, for BossLater

    // Of the run in progress, or None outside one.
    static RunMoment Now();
    // Seconds of level time until the boss; negative for a level without waves.
    static RunMoment Before(float secondsToBoss);

    std::string Describe(const Words& words) const;
};

} // namespace Game
