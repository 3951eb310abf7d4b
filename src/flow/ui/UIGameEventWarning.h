#pragma once

#include "flow/ui/BaseUI.h"
#include "platform/Forward.h"
#include "platform/tween/Tween.h"

namespace Game {

struct EnemyWave;

// The banner and pulsing red vignette that announce a boss or a dangerous wave.
class UIGameEventWarning : public BaseUI {
public:
    Ref<CanvasGroup> _canvasGroup;
    Ref<Image> _bloodVignette;
    Ref<TextLabel> _warningText;

    void FadeIn();
    // Ends by returning the interface to plain play.
    void FadeOut();

    void Awake() override;
    void OnDestroy() override;

private:
    static constexpr float CanvasFadeDuration = 0.5f;

    void OnWarningStart(const EnemyWave* wave);
    void StartPulse();

    Tween _fadeTween;
};

} // namespace Game
