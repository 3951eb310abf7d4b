#include "flow/ui/UIGameEventWarning.h"

#include "combat/effects/ScriptableVFXConfig.h"
#include "core/assets/ConfigMap.h"
#include "enemies/EnemyEvents.h"
#include "enemies/waves/EnemyWave.h"
#include "flow/ui/RunStates.h"
#include "flow/ui/UIManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIStateService.h"
#include "platform/ui/UiTweens.h"

namespace Game {

void UIGameEventWarning::Awake() {
    UIManager::Instance()->gameEventWarningUI = this;
    EnemyEvents::OnWarningStart.Register<&UIGameEventWarning::OnWarningStart>(this);
}

void UIGameEventWarning::OnDestroy() {
    EnemyEvents::OnWarningStart.Unregister<&UIGameEventWarning::OnWarningStart>(this);
}

void UIGameEventWarning::OnWarningStart(const EnemyWave* wave) {
    const std::string text = wave ? wave->Description : "";
    _warningText->SetText(text);
    _warningText->Host().SetActive(!text.empty()); // the heading then has the middle of the banner
}

// Each step takes over `_fadeTween`, so whichever fade is asked for last has the banner to itself.
void UIGameEventWarning::FadeIn() {
    _fadeTween.Kill();
    _bloodVignette->color.a = 0;
    _fadeTween = Tweens::Fade(*_canvasGroup, 1, CanvasFadeDuration).OnComplete([this] {
        _fadeTween = Tweens::Fade(*_bloodVignette, 1, CanvasFadeDuration).OnComplete([this] { StartPulse(); });
    });
}

void UIGameEventWarning::StartPulse() {
    const ScriptableVFXConfig& config = *ConfigMap::vfxConfig;
    _fadeTween = Tweens::Fade(*_bloodVignette, config.BossVignetteFadeStrength, config.BossVignettePerFadeDuration)
                     .SetLoops(Tween::Forever, LoopType::Yoyo);
}

void UIGameEventWarning::FadeOut() {
    _fadeTween.Kill();
    _fadeTween = Tweens::Fade(*_canvasGroup, 0, CanvasFadeDuration).OnComplete([] {
        auto& states = Services::Get<UIStateService>();
        states.SetState(RunStates::Warning, false);
        if (!states.IsActive(RunStates::LevelUp)) // which returns to play itself, once a card is chosen
            states.SetState(RunStates::Gameplay, true);
    });
}

} // namespace Game
