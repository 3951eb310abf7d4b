#pragma once

#include "core/Prelude.h"

namespace Game {

// Tells the player that what he earns is not reaching the disk: the device is full, or will not let the game write.
// It says so at the first failure in a launch, and again at each moment when something earned cannot be saved, such
// as a payout, a purchase or a reward; a moment that comes while it is up keeps it up. It takes no taps, and play goes
// on; the preferences keep trying, and catch up once they can. Kept across scenes.
class UISaveFailureNotice : public Component {
public:
    // Seconds of the engine's clock, which runs on while the game is paused.
    static constexpr float ReadingSeconds = 6;

    Ref<SceneObject> _notice;

    void Awake() override;
    void Update() override;

private:
    void Tell();

    bool _hasTold = false;
    double _hideAt = 0;
};

} // namespace Game
