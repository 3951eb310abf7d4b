/*
 * Swings a whip by switching its collider and particles together. Initialize leaves the collider
 * off, Attack turns both on, and a delayed call on the game clock turns them off after
 * CrackSeconds.
 */
#include "combat/weapons/objects/BullWhipController.h"

#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tweens.h"

namespace Game {

void BullWhipController::Initialize(Game::Weapon& weapon, Vec2 position) {
    SetWeapon(weapon);
    Host().SetPosition(ToVec3(position));
    SetColliderEnabled(false);
}

void BullWhipController::SetScale(Vec2 direction, float scale) {
    // Right (1, 0) and up (0, 1) sum to more than 0 and get -scale, left and down get +scale. The
    // quarter turn below then stands the vertical pair upright.
    Host().SetLocalScale(Vec2(direction.x + direction.y > 0 ? -scale : scale, scale));
    Host().SetLocalRotation(direction.y != 0 ? 90 : 0);
}

void BullWhipController::SetParticleLifetime(float seconds) {
    for (ParticleSystem* particles : whipParticles)
        particles->settings.lifetime = Vec2(seconds);
}

void BullWhipController::FlipWhip(bool isRight) {
    const Vec2 scale = Host().LocalScale();
    Host().SetLocalScale(Vec2(std::abs(scale.x) * (isRight ? 1.0f : -1.0f), scale.y));
}

void BullWhipController::Attack() {
    SetCracking(true);
    // Without this, the pending end of an earlier crack would cut a new one short.
    _crackEnd.Kill();
    _crackEnd = Tweens::DelayedCall(
        this, CrackSeconds, [this] { SetCracking(false); }, TweenClock::Game);
}

void BullWhipController::SetCracking(bool isCracking) {
    SetColliderEnabled(isCracking);
    ToggleParticles(isCracking);
}

void BullWhipController::ToggleParticles(bool isOn) {
    for (ParticleSystem* particles : whipParticles)
        isOn ? particles->Play(/*withChildren=*/false) : particles->Stop(/*withChildren=*/false);
}

} // namespace Game
