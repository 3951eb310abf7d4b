#include "combat/characters/FloatingJoystick.h"

#include "core/time/TimeService.h"

namespace Game {

void FloatingJoystick::Awake() {
    Joystick::Awake();
    Services::Get<TimeService>().IsPaused.Subscribe(this, [this](bool isPaused) {
        if (isPaused)
            Release();
    });
}

} // namespace Game
