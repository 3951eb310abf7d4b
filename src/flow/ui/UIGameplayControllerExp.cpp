/*
 * Subscribes to the player's level and experience, writing the level to a label and moving the bar
 * to the share of experience reached, at once or as a tween.
 */
#include "flow/ui/UIGameplayControllerExp.h"

#include "combat/characters/PlayerService.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiTweens.h"

namespace Game {
namespace {

constexpr float FillSeconds = 0.5f;

} // namespace

void UIGameplayControllerExp::Awake() {
    auto& player = Services::Get<PlayerService>();
    player.CurrentLevel.Subscribe(this, &UIGameplayControllerExp::OnLevelChanged);
    player.CurrentXp.Subscribe(this, &UIGameplayControllerExp::OnCurrentXpChanged);
}

void UIGameplayControllerExp::OnLevelChanged(int level) {
    _levelText->SetText(fmt::format("{:02}", level));
}

void UIGameplayControllerExp::OnCurrentXpChanged(int xp) {
    // Reads the maximum at this moment, so a new maximum has to be in place before the experience
    // changes.
    UpdateExperienceBar(xp, Services::Get<PlayerService>().MaxXp.Value(), /*animated=*/true);
}

void UIGameplayControllerExp::UpdateExperienceBar(int current, int max, bool animated) {
    if (!_experienceBar)
        return;
    // 30 of 120 fills 0.25.
    const float share = InverseLerp(0, static_cast<float>(max), static_cast<float>(current));
    // An earlier tween would otherwise go on writing its own value over this one.
    _fill.Kill();
    if (animated)
        _fill = Tweens::Value(*_experienceBar, share, FillSeconds);
    else
        _experienceBar->SetValue(share);
}

} // namespace Game
