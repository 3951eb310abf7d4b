#pragma once

#include "core/Prelude.h"
#include "platform/Forward.h"

namespace Game {

// Washes a sprite with a colour when it is hit, fading over game time. It costs nothing between hits.
class SpriteFlash : public Component {
public:
    // Set by the builder
    Ref<SpriteRenderer> _renderer; // the one on the same object when not set
    Color _flashColor = Colors::White;
    float _flashTime = 0.2f; // seconds

    // A second hit starts over at full strength.
    void Flash();

    void Awake() override;
    void OnEnable() override;

private:
    Routine Fade();
    void SetAmount(float amount);

    float _elapsed = 0;
    TaskHandle _fade;
};

} // namespace Game
