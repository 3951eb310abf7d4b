#pragma once

#include "core/Singleton.h"

namespace Game {

struct SpireTrack {
    float accumValue = 0; // the bonus of all the levels bought
};

struct SpireData {
    SpireTrack health, attack, heal;
};

// The tower of permanent upgrades.
class SpireManager : public Singleton<SpireManager> {
public:
    SpireData spireData;
};

} // namespace Game
