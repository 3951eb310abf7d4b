#pragma once

#include "core/Prelude.h"

namespace Game {

// The observable numbers that the player's service and the companion's have in common. The flags, once set, stay set
// until the application ends.
class PlayerStatBlock : public Service {
public:
    Observable<Vec2> PlayerPosition;
    Observable<int> CurrentHealth, MaxHealth;
    Observable<int> CurrentXp, MaxXp, CurrentLevel;
    Observable<float> MagnetRange;
    Observable<bool> HasCompanionMeetPlayer;
    Observable<bool> BlessedSpursUpgraded, PortableVortexUpgraded, SweetCiderUpgraded, CheetahJerkyUpgraded,
        PocketWatchUpgraded;

    void Preprocess() override { Reset(DefaultHealth); }

    void SetMagnetRange(float range) { MagnetRange.Set(range); }
    void MarkCompanionHasMeetPlayer() { HasCompanionMeetPlayer.Set(true); }
    void MarkBlessedSpursAsUpgraded() { BlessedSpursUpgraded.Set(true); }
    void MarkPortableVortexAsUpgraded() { PortableVortexUpgraded.Set(true); }
    void MarkSweetCiderAsUpgraded() { SweetCiderUpgraded.Set(true); }
    void MarkCheetahJerkyAsUpgraded() { CheetahJerkyUpgraded.Set(true); }
    void MarkPocketWatchAsUpgraded() { PocketWatchUpgraded.Set(true); }

protected:
    static constexpr int DefaultHealth = 100;

    // Level 1 at full health. Each maximum is set before the value that it bounds.
    void Reset(int health);
    void AddHealth(int amount);
};

} // namespace Game
