#pragma once

#include "core/Prelude.h"
#include "platform/ui/Joystick.h"

namespace Game {

// The game's joystick. A pause lets go of it, so that the player does not walk off when play resumes.
class FloatingJoystick : public Joystick {
public:
    void Awake() override;
};

} // namespace Game
