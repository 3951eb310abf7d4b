#pragma once

#include <optional>

#include "combat/pickups/ICollectible.h"
#include "platform/Forward.h"

namespace Game {

// A crate that bursts at a touch, lets its content out and fades.
class CrateController final : public Collectible {
public:
    // Set by the builder
    Ref<SpriteRenderer> _spriteRenderer;
    Ref<Animator> _animator;

    // For coins, the value is their number.
    void Initialize(CollectibleType insideType, int value, std::optional<PowerUpType> powerUpType);
    bool IsOpened() const { return _opened; }
    // Once in each life.
    void OpenCrate();

    // It comes out of its pool whole.
    void OnEnable() override;

private:
    CollectibleType _insideType = CollectibleType::Health;
    std::optional<PowerUpType> _powerUpType;
    int _value = 0;
    bool _opened = false;
};

} // namespace Game
