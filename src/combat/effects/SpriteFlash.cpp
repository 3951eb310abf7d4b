/*
 * Drives a sprite's flash from full strength down to nothing. Flash and the Fade routine share
 * _elapsed: a hit during a fade just resets it, and the running routine carries on from there.
 */
#include "combat/effects/SpriteFlash.h"

#include "core/helpers/Easings.h"
#include "core/time/TimeService.h"
#include "platform/render/SpriteRenderer.h"

namespace Game {

void SpriteFlash::Awake() {
    if (!_renderer)
        _renderer = Host().Get<SpriteRenderer>();
}

void SpriteFlash::OnEnable() {
    // Clears whatever strength an interrupted fade left on the sprite.
    SetAmount(0);
}

void SpriteFlash::Flash() {
    if (!IsActiveAndEnabled())
        return;
    _elapsed = 0;
    SetAmount(1);
    if (!_fade.IsRunning())
        _fade = StartRoutine(Fade());
}

Routine SpriteFlash::Fade() {
    while (_elapsed < _flashTime) {
        SetAmount(1 - Easings::OutQuad(_elapsed / _flashTime));
        co_await NextFrame();
        _elapsed += Services::Get<TimeService>().DeltaTime();
    }
    SetAmount(0);
}

void SpriteFlash::SetAmount(float amount) {
    _renderer->flash = _flashColor.WithAlpha(_flashColor.a * amount);
}

} // namespace Game
