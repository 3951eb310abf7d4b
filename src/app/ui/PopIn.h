#pragma once

#include "core/Prelude.h"
#include "platform/tween/Ease.h"
#include "platform/ui/UiElement.h"
#include "platform/ui/UiNode.h"

namespace Game {

// Fades its object in and lets it swell to its size each time it is shown. It leaves the object's own scale and alpha
// free for other uses.
class PopIn : public UiElement {
public:
    explicit PopIn(float startScale = 0.86f, float seconds = 0.24f) : _startScale(startScale), _seconds(seconds) {}

    void OnEnable() override { _shownAt = Clock::Now(); }

    void Describe(UiNode& node) override {
        const float progress = Clamp01(static_cast<float>(Clock::Now() - _shownAt) / _seconds);
        node.own.scale = LerpUnclamped(_startScale, 1.0f, Eased(Ease::OutBack, progress));
        node.inherited.tint.a *= Lerp(0.1f, 1.0f, progress * 2); // never 0, which would let a tap through
    }

private:
    float _startScale, _seconds;
    double _shownAt = 0;
};

} // namespace Game
