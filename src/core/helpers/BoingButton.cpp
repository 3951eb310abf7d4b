/*
 * Compares the button's pressed state with its own flag every frame and treats a difference as a
 * press or a release. Each starts a routine that scales the object from its present size to the
 * target, after stopping the one before, so that two never pull at the scale at once.
 */
#include "core/helpers/BoingButton.h"

#include "platform/ui/Button.h"

namespace Game {

void BoingButton::Start() {
    _myButton = Host().Get<Button>();
}

void BoingButton::Update() {
    if (!_myButton || _myButton->IsPressed() == _isWork)
        return;
    if (_isWork)
        OnPointerUp();
    else
        OnPointerDown();
}

void BoingButton::OnDisable() {
    StopAllRoutines();
    // A button that closes its own screen would otherwise come back swollen.
    _isWork = false;
    if (_initialScale)
        Host().SetLocalScale(*_initialScale);
}

void BoingButton::OnPointerDown() {
    // The flag stays false here, so Update tries again each frame while the button is held.
    if (_myButton && !_myButton->IsInteractable())
        return;
    // The resting size is taken once, at the first accepted press; taken later, it could be a
    // half-swollen one.
    if (!_initialScale)
        _initialScale = Host().LocalScale();
    StopAllRoutines();
    _isWork = true;
    Host().SetLocalScale(*_initialScale);
    // At 5 percent the target is 1.05 times the resting size.
    StartRoutine(ScaleTo(*_initialScale * (1 + scalePercent / 100)));
}

void BoingButton::OnPointerUp() {
    StopAllRoutines();
    // The flag is set only after the resting size is known, so reading that size here is valid.
    if (std::exchange(_isWork, false))
        StartRoutine(ScaleTo(*_initialScale));
}

Routine BoingButton::ScaleTo(Vec2 target) {
    const Vec2 start = Host().LocalScale();
    // Each direction gets half the time: 0.1 of the default 0.2 seconds.
    const float duration = timeAnimation / 2;
    for (float elapsed = 0; elapsed < duration;) {
        co_await NextFrame();
        elapsed += Clock::DeltaTime();
        Host().SetLocalScale(LerpUnclamped(start, target, animationCurve.Evaluate(elapsed / duration)));
    }
}

} // namespace Game
