/*
 * Animates one floating number from its age alone. Display resets all the state that a previous
 * use left behind, Update computes the pose afresh each frame, and the completion callback ends
 * the run.
 */
#include "combat/effects/DamageText.h"

#include "platform/render/WorldText.h"
#include "platform/tween/Ease.h"

namespace Game {

namespace {

float Progress(float time, float duration) {
    // A zero duration counts as finished, which also avoids dividing by zero.
    return duration > 0 ? Clamp01(time / duration) : 1;
}

} // namespace

void DamageText::Display(int amount, std::function<void()> onComplete, float timeFactor, Vec3 worldPosition,
                         Color color, float size, Vec3 movement) {
    _onComplete = std::move(onComplete);
    _origin = worldPosition;
    _movement = movement;
    _size = size;
    _startAlpha = color.a;
    _age = 0;
    // At a time factor of 2, a delay of 1 second becomes 0.5.
    _finalFloatDelay = timeFactor > 0 ? motion.floatDelay / timeFactor : 0;
    _finalFloatDuration = timeFactor > 0 ? motion.floatDuration / timeFactor : 0;

    text->text = std::to_string(amount);
    text->color = color;
    Host().SetPosition(worldPosition);
    Host().SetLocalScale(0);
    Host().SetActive(true);
}

void DamageText::Update() {
    _age += Clock::DeltaTime();
    const float life = Progress(_age, _finalFloatDelay + _finalFloatDuration);
    // Negative until the delay is over, and clamped to 0, so rise and fade wait.
    const float floating = Progress(_age - _finalFloatDelay, _finalFloatDuration);

    const Vec3 rise(0, motion.floatDistance * Eased(Ease::OutQuad, floating), 0);
    Host().SetPosition(_origin + rise + _movement * Eased(Ease::OutBack, life));
    Host().SetLocalScale(_size * Eased(Ease::OutBack, Progress(_age, motion.peak)));
    text->color.a = _startAlpha * (1 - Eased(Ease::InExpo, floating));

    // Emptied before the call, so later updates cannot complete twice.
    if (life >= 1 && _onComplete)
        std::exchange(_onComplete, nullptr)();
}

} // namespace Game
