#pragma once

#include <vector>

#include "core/Prelude.h"

namespace Platform {
class Collider;
}

namespace Playtest {
using namespace Game;

// Where the bot walks. It weighs a few directions by the danger and the loot along each, and knows only what is on the
// screen: positions, and how things have moved since it last looked.
class Footwork {
public:
    // A unit vector, or zero to stand.
    Vec2 Choose();

private:
    struct Threat {
        const Collider* collider; // only to know it again; never followed
        Vec2 position, velocity;
        float radius, weight;
    };

    struct Lure {
        Vec2 position;
        float worth;
    };

    void Look(Vec2 from, float healthShare);
    float DangerAt(Vec2 place, float secondsAhead) const;
    float LootAt(Vec2 place) const;
    float Judge(Vec2 from, Vec2 direction) const;

    std::vector<Collider*> _seen;
    std::vector<Threat> _threats;
    std::vector<Lure> _lures;
    Vec2 _nearestEnemy{};
    bool _seesEnemy = false;
    Vec2 _heading{};
    double _lastLook = 0;
};

} // namespace Playtest
