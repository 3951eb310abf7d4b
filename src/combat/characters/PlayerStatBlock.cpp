/*
 * Gives the shared numbers their starting values and caps healing at the maximum.
 */
#include "combat/characters/PlayerStatBlock.h"

namespace Game {

namespace {
constexpr int FirstLevelXp = 5;
constexpr float StartMagnetRange = 1.5f;
} // namespace

void PlayerStatBlock::Reset(int health) {
    MaxHealth.Set(health);
    MaxXp.Set(FirstLevelXp);
    CurrentLevel.Set(1);
    MagnetRange.Set(StartMagnetRange);
    CurrentHealth.Set(health);
    CurrentXp.Set(0);
}

void PlayerStatBlock::AddHealth(int amount) {
    // Added in double to avoid int overflow: 95 plus 10 with a maximum of 100 gives 100.
    CurrentHealth.Set(std::min(ToInt(static_cast<double>(CurrentHealth.Value()) + amount), MaxHealth.Value()));
}

} // namespace Game
