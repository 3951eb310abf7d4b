#pragma once

#include "core/Prelude.h"

namespace Game {

class FloatingJoystick;

// Publishes the on-screen joystick's direction as PlayerService::JoystickInput.
class PlayerInputListener : public Component {
public:
    Ref<FloatingJoystick> _floatingJoystick; // set by the builder

    void Awake() override;
    void Update() override;
    void OnDisable() override;
};

} // namespace Game
