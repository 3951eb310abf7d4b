#pragma once

#include "core/Prelude.h"
#include "platform/ui/Joystick.h"

namespace Game {

// The game's joystick. A pause lets go of it, so that the player does not walk off when play resumes. A thumb that
// lands on the hero would hide him under it, so then the base all but fades and the knob shows him through.
class FloatingJoystick : public Joystick {
public:
    Ref<Image> base, knob; // the pictures of the background and the handle; set by the builder

    void Awake() override;
    void LateUpdate() override;

private:
    bool IsOverHero(Vec2 point) const;
};

} // namespace Game
