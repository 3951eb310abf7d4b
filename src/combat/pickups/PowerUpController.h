#pragma once

#include "combat/pickups/ICollectible.h"
#include "platform/Forward.h"

namespace Game {

// The look and the effect of a power-up: dynamite that kills every enemy, or a magnet that draws in every gem.
class PowerUpController final : public Collectible {
public:
    Ref<SpriteRenderer> _mySpriteRenderer; // set by the builder

    Game::PowerUpType PowerUpType() const { return _powerUpType; }
    void Initialize(Game::PowerUpType powerUpType);
    void Activate();

private:
    static Routine MagnetGrab();
    static void KillAll();

    Game::PowerUpType _powerUpType{};
};

} // namespace Game
