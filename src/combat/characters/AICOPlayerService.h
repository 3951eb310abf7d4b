#pragma once

#include "combat/characters/PlayerStatBlock.h"

namespace Game {

// What the companion counts into: her kills, and as experience the items that she collects, over all runs of a launch.
class AICOPlayerService : public PlayerStatBlock {
public:
    Observable<int> EnemyKilled;

    void Restart() { Reset(DefaultHealth); }
    void IncreaseHealth(int amount) { AddHealth(amount); }
};

} // namespace Game
