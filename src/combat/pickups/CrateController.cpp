/*
 * Runs a crate from pooled and closed to opened and faded. The first opening starts the animation,
 * passes the stored content to the manager at the crate's position, and schedules the fade.
 */
#include "combat/pickups/CrateController.h"

#include "combat/pickups/CollectibleManager.h"
#include "platform/animation/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

constexpr float FadeDelay = 1, FadeSeconds = 0.75f;

} // namespace

void CrateController::Initialize(CollectibleType insideType, int value, std::optional<PowerUpType> powerUpType) {
    _insideType = insideType;
    _value = value;
    _powerUpType = powerUpType;
}

void CrateController::OnEnable() {
    _opened = false;
    // The last fade left the sprite at alpha 0, so a reused crate must be made visible again.
    _spriteRenderer->color.a = 1;
    _spriteRenderer->Play("closed");
}

void CrateController::OpenCrate() {
    // The flag is set as it is tested, so a repeated touch releases no second content.
    if (std::exchange(_opened, true))
        return;
    _animator->SetTrigger("Open");
    CollectibleManager::Instance()->OnCrateOpened(Host().Position(), _insideType, _value, _powerUpType);
    Tweens::To(this, 1.0f, 0.0f, FadeSeconds, [this](float alpha) { _spriteRenderer->color.a = alpha; })
        .SetDelay(FadeDelay)
        .SetClock(TweenClock::Game);
}

} // namespace Game
