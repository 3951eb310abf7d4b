#pragma once

#include "core/Prelude.h"

namespace Game {

// Tells the player, once in a launch, that what he earns is not reaching the disk: the device is full, or will not
// let the game write. It takes no taps, and play goes on; the preferences keep trying, and catch up once they can.
// Kept across scenes.
class UISaveFailureNotice : public Component {
public:
    static constexpr float ReadingSeconds = 6;

    Ref<SceneObject> _notice;

    void Awake() override;
    void Update() override;

private:
    bool _hasTold = false;
};

} // namespace Game
