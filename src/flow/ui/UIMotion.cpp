/*
 * Small interface movements: two components compute a sine each frame, one starts a pair of
 * particle systems, and two functions return eased tweens for layout sizes.
 */
#include "flow/ui/UIMotion.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiParticles.h"
#include "platform/ui/UiTweens.h"

namespace Game {

void InfinityLoopAnimation::Update() {
    _t += Clock::DeltaTime() * speed;
    // The vertical sine runs twice as fast, which crosses the path into an eight. With width 100
    // and height 50, a _t of pi/4 gives about (70.7, 25) from the offset.
    imageTransform->anchoredPosition = offset + Vec2(std::sin(_t) * width, std::sin(2 * _t) * height * 0.5f);
}

void AnimateUI::Start() {
    if (Host().Get<RectTransform>())
        return;
    Console::LogError("SinusoidalScale script must be attached to a UI element with a RectTransform component.");
    SetEnabled(false);
}

void AnimateUI::Update() {
    // With the defaults it swings between 0.9 and 1.1 about every 6.28 seconds.
    Host().SetLocalScale(baseScale + scaleAmplitude * static_cast<float>(std::sin(Clock::Now() * scaleFrequency)));
}

void ConfettiController::PlayConfetti() {
    _uiParticleSystemLeft->Play();
    _uiParticleSystemRight->Play();
}

Tween DOSizeDelta(RectTransform& layoutElement, float endWidth, float endHeight, float duration) {
    return Tweens::Size(layoutElement, {endWidth, endHeight}, duration).SetEase(Ease::OutQuad);
}

Tween DOFlexibleWidth(RectTransform& layoutElement, float endValue, float duration) {
    return Tweens::Flexible(layoutElement, endValue, duration).SetEase(Ease::OutQuad);
}

} // namespace Game
