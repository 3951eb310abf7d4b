#pragma once

#include "playtest/Errands.h"
#include "playtest/Sight.h"

namespace Playtest {

// Where the bot walks. It weighs a few directions by the danger along each and by how well each serves its errand.
class Footwork {
public:
    // It looks this often, and acts on each look this much later: on average, about as late as a person.
    static constexpr float ReactionSeconds = 0.15f;

    // Looks, and gives what it decided at the look before: a unit vector, or zero to stand.
    Vec2 Choose();

private:
    Vec2 WayTo(Vec2 place, Vec2 from) const;
    float DangerAt(Vec2 place, float secondsAhead) const;
    float Judge(Vec2 from, Vec2 direction, Vec2 wish) const;

    Sight _sight;
    Errands _errands;
    Vec2 _heading{}; // the latest decision
};

} // namespace Playtest
