#pragma once

#include "combat/characters/PlayerStatBlock.h"

namespace Game {

struct GameCharacterData;

// The player's numbers, kept outside his object so that anybody can watch them before he exists and after.
class PlayerService : public PlayerStatBlock {
public:
    // Within the unit circle; zero while the stick is let go.
    Observable<Vec2> JoystickInput;
    Observable<bool> DemonHeartUpgraded, SpringFingersUpgraded, SpiritsBootsUpgraded, MoonshineUpgraded;

    // Level 1 with that character's full health, or with the default for null.
    void Restart(const GameCharacterData* character);
    // False, with nothing raised, when there is nothing to heal.
    bool IncreaseHealth(int amount, bool showNumber);

    void MarkDemonHeartAsUpgraded() { DemonHeartUpgraded.Set(true); }
    void MarkSpringFingersAsUpgraded() { SpringFingersUpgraded.Set(true); }
    void MarkSpiritsBootsAsUpgraded() { SpiritsBootsUpgraded.Set(true); }
    void MarkMoonshineAsUpgraded() { MoonshineUpgraded.Set(true); }
};

} // namespace Game
