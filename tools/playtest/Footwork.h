#pragma once

#include "playtest/Errands.h"
#include "playtest/Sight.h"

namespace Playtest {

// Where the bot walks. It weighs a few directions by the danger along each and by how well each serves its errand.
class Footwork {
public:
    // A unit vector, or zero to stand.
    Vec2 Choose();

private:
    Vec2 WayTo(Vec2 place, Vec2 from) const;
    float DangerAt(Vec2 place, float secondsAhead) const;
    float Judge(Vec2 from, Vec2 direction, Vec2 wish) const;

    Sight _sight;
    Errands _errands;
    Vec2 _heading{};
};

} // namespace Playtest
