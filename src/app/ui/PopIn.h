#pragma once

#include "platform/tween/Ease.h"
#include "platform/ui/UiElement.h"
#include "platform/ui/UiNode.h"
#include "core/Prelude.h"

namespace Game {

// Fades its object in and lets it swell to its size each time it is shown. It leaves the object's own scale and alpha
// free for other uses.
class PopIn : public UiElement {
public:
    static constexpr float Seconds = 0.24f;
    static constexpr float StartScale = 0.86f;

    void OnEnable() override { _shownAt = Clock::Now(); }

    void Describe(UiNode& node) override {
        const float progress = Clamp01(static_cast<float>(Clock::Now() - _shownAt) / Seconds);
        node.own.scale = LerpUnclamped(StartScale, 1.0f, Eased(Ease::OutBack, progress));
        node.inherited.tint.a *= Lerp(0.1f, 1.0f, progress * 2); // never 0, which would let a tap through
    }

private:
    double _shownAt = 0;
};

} // namespace Game
