#pragma once

#include "core/Prelude.h"
#include "platform/Forward.h"
#include "platform/tween/Tween.h"

namespace Game {

// Lets a rectangle drift along a figure of eight around `offset`.
class InfinityLoopAnimation : public Component {
public:
    Ref<RectTransform> imageTransform;
    float width = 100, height = 50; // it strays `width` to each side, and half of `height` up and down
    float speed = 1;                // radians a second
    Vec2 offset{};

    void Update() override;

private:
    float _t = 0;
};

// Lets its own rectangle pulse.
class AnimateUI : public Component {
public:
    float baseScale = 1;
    float scaleAmplitude = 0.1f;
    float scaleFrequency = 1; // radians a second

    void Start() override;
    void Update() override;
};

// Confetti from both sides of the screen.
class ConfettiController : public Component {
public:
    Ref<UiParticles> _uiParticleSystemLeft, _uiParticleSystemRight;

    void PlayConfetti();
};

// The room that a rectangle asks of its row or column.
Tween DOSizeDelta(RectTransform& layoutElement, float endWidth, float endHeight, float duration);
Tween DOFlexibleWidth(RectTransform& layoutElement, float endValue, float duration);

} // namespace Game
