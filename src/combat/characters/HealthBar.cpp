#include "combat/characters/HealthBar.h"

#include "combat/characters/ICharacter.h"
#include "combat/characters/ScriptablePlayerConfig.h"
#include "core/OrrowinLogger.h"
#include "core/assets/ConfigMap.h"
#include "flow/GameManager.h"
#include "flow/ui/UIToSceneFollower.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"

namespace Game {

namespace {
// Hits come faster than the fill drains, and each starts it over: a fast start shows most of a hit within a few frames,
// so the bar never stands for health already lost, and the rest drains.
constexpr float FillSeconds = 0.5f;
constexpr Ease FillEase = Ease::OutExpo;
} // namespace

void HealthBar::InitializeHealthBar(ICharacter& character) {
    _character = character.AsRef();
    if (auto* follower = Host().Get<UIToSceneFollower>())
        follower->SetTargetAndInitialize(character.Transform());
    character.CurrentHealth().Subscribe(this, &HealthBar::OnUpdateHealth);
    character.MaxHealthChanged().Subscribe(this, &HealthBar::OnMaxHealthChanged);
}

void HealthBar::OnMaxHealthChanged(float maximum) {
    Host().Get<RectTransform>()->size.x = maximum / _character->HealthBarScaleFactor();
    OnUpdateHealth(_character->CurrentHealth().Value());
}

void HealthBar::OnUpdateHealth(int health) {
    UpdateHealthBar(static_cast<float>(health), static_cast<float>(_character->MaxHealth().Value()), /*animated=*/true);
}

void HealthBar::UpdateHealthBar(float current, float maximum, bool animated) {
    if (!_healthBar) {
        OrrowinLogger::LogWarning("HealthBar component is null.");
        return;
    }
    const float fraction = maximum > 0 ? Clamp01(current / maximum) : 0;
    _fill.Kill();
    if (animated)
        _fill = Tweens::FillAmount(*_healthBar, fraction, FillSeconds).SetEase(FillEase);
    else
        _healthBar->fillAmount = fraction;
    Host().SetActive(current > 0);
    if (GameManager::Instance()->IsGameReady())
        _healthBar->color = ConfigMap::playerConfig->GetHealthBarColor(fraction);
}

} // namespace Game
