#pragma once

#include <functional>

#include "combat/pickups/ICollectible.h"
#include "platform/Forward.h"
#include "platform/tween/Tween.h"

namespace Game {

// A chest on the ground. Opening it pauses the game, brings the camera over and hands on to the reward wheel, which
// frees the pause when it closes. By then the chest is back in its pool.
class ChestController final : public Collectible {
public:
    static constexpr float SpinStartDelay = 2; // seconds of engine time

    // Set by the builder
    Ref<Animator> _animator;
    Ref<SpriteRenderer> _spriteRenderer, _arrow;

    ChestType chestType = ChestType::Bronze;

    // One that an enemy dropped has an arrow over it.
    void Initialize(ChestType type, bool isDrop);
    int RewardCount() const;
    // Drawn anew at every call.
    int RewardCoin() const;

    // Calls back when the wheel starts.
    void OpenChest(std::function<void()> onOpenChest);
    void SkipAnimation();

private:
    void OnCameraArrived();
    void OpenSpin();

    Tween _arrowTween, _chestDelayedOpenTween;
    std::function<void()> _onOpenChest;
};

} // namespace Game
