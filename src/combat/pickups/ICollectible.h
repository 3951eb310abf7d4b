#pragma once

#include "combat/pickups/CollectibleType.h"
#include "core/Prelude.h"

namespace Game {

// Something on the ground, as those who look for pick-ups see it.
class ICollectible {
public:
    virtual Game::CollectibleType CollectibleType() const = 0;
    // Experience, coins or health; for a crate, that of its content.
    virtual int Value() const = 0;
    // Enabled while it can be taken.
    virtual Collider& Collider2D() const = 0;

protected:
    ~ICollectible() = default;
};

// The base of what a power-up, a crate or a chest adds to its CollectibleController.
class Collectible : public Component {
protected:
    Collectible() = default;
};

constexpr bool IsCollectibleGem(CollectibleType type) {
    return type == CollectibleType::GreenGem || type == CollectibleType::BlueGem || type == CollectibleType::RedGem;
}

} // namespace Game
