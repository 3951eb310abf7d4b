#include "combat/characters/PlayerInputListener.h"

#include "combat/characters/FloatingJoystick.h"
#include "combat/characters/PlayerService.h"

namespace Game {

namespace {

void Publish(Vec2 input) {
    Services::Get<PlayerService>().JoystickInput.Set(input);
}

} // namespace

void PlayerInputListener::Awake() {
    _floatingJoystick->OnPointerUpEvent.Subscribe(this, [] { Publish({}); });
}

void PlayerInputListener::Update() {
    Publish(_floatingJoystick->Direction());
}

// The input outlives the scene, and must not steer the next run.
void PlayerInputListener::OnDisable() {
    Publish({});
}

} // namespace Game
