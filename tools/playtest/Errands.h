#pragma once

#include <optional>
#include <vector>

#include "playtest/Sight.h"

namespace Playtest {

// What the bot is after: the pick-up that is most worth its walk, else a fight, else a look around. It sticks to an
// errand unless a clearly better one turns up, and gives up for a while on a place that it fails to reach.
class Errands {
public:
    struct Errand {
        Vec2 place;
        float urgency; // 1 is worth brushing past an enemy
    };

    // Nothing when it is content where it is.
    std::optional<Errand> Choose(const Sight& sight, Vec2 from);

private:
    struct GivenUp {
        Vec2 place;
        float until; // game time
    };

    std::optional<Errand> BestPickup(const Sight& sight, Vec2 from) const;
    Errand Roam(Vec2 from);
    bool IsGivenUp(Vec2 place) const;
    void WatchProgress(Vec2 place, Vec2 from);

    std::vector<GivenUp> _givenUp;
    Vec2 _place{}; // of the latest errand
    float _closest = 0, _lastProgress = 0;
    int _roams = 0;
};

} // namespace Playtest
