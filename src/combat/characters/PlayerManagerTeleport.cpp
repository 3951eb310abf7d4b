// The player's teleport.
#include "combat/camera/CameraManager.h"
#include "combat/characters/PlayerManager.h"
#include "combat/characters/ScriptablePlayerConfig.h"
#include "combat/effects/EffectManager.h"
#include "combat/effects/ScriptableVFXConfig.h"
#include "core/OrrowinLogger.h"
#include "core/assets/ConfigMap.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace Game {

namespace {

constexpr float TeleportReach = 10; // world units, on each axis
// Time left for the arrival's last particles to die out before their object is destroyed.
constexpr float AfterglowSeconds = 1;

// Both lambdas hold the sprite by reference, so it must outlive the tween.
Tween Fade(SpriteRenderer& sprite, float alpha, float duration) {
    return Tweens::To(
        sprite, [&sprite] { return sprite.color.a; }, alpha, duration, [&sprite](float now) { sprite.color.a = now; });
}

} // namespace

void PlayerManager::SetupTeleport() {
    const auto& assets = ConfigMap::vfxConfig->VFXAssets;
    // Both effects are looked up before anything is created, so a missing one leaves him where he
    // is.
    if (!assets.contains(VFXType::TeleportPlayerBase) || !assets.contains(VFXType::TeleportPlayerTarget)) {
        OrrowinLogger::LogError("VFX Data not found for teleport effect");
        return;
    }
    Vec3 target = Host().Position();
    // The reach is a square, not a circle: each axis moves by up to 10, so a corner lies about 14
    // units away. From x = 3 he lands between -7 and 13. His z is kept.
    target.x += Random::Range(-TeleportReach, TeleportReach);
    target.y += Random::Range(-TeleportReach, TeleportReach);

    EffectManager& effects = *EffectManager::Instance();
    SceneObject* base = effects.InstantiateEffect(assets.at(VFXType::TeleportPlayerBase), Host().Position(), Vec3(1));
    // The arrival effect is tried only when the departure effect exists, as the teleport needs
    // both.
    SceneObject* arrival =
        base ? effects.InstantiateEffect(assets.at(VFXType::TeleportPlayerTarget), target, Vec3(1)) : nullptr;
    if (arrival) {
        Teleport(target, *base, *arrival);
        return;
    }
    OrrowinLogger::LogError("Teleport effect failed to load");
    // The departure effect may stand alone here, and without a jump nothing else would remove it.
    if (base)
        Destroy(*base);
}

void PlayerManager::Teleport(Vec3 target, SceneObject& baseEffect, SceneObject& targetEffect) {
    const float fade = Config().TeleportFadeDuration;
    // The callbacks run after this method has returned, so they carry their own Refs by value
    // instead of the parameters.
    const Ref<SceneObject> base = baseEffect, arrival = targetEffect;
    // The move and the removal of the departure effect happen in one callback, while the sprite is
    // faded.
    const auto jump = [this, target, base] {
        Host().SetPosition(target);
        Destroy(*base);
    };
    const auto stopEmitting = [arrival] {
        for (ParticleSystem* particles : arrival->GetAllInChildren<ParticleSystem>())
            particles->Stop();
    };
    const auto finish = [arrival] {
        CameraManager::Instance()->OnTeleportEffectFinish();
        Destroy(*arrival);
    };

    CameraManager::Instance()->TeleportEffect(Config().TeleportDuration);
    // The inserted steps are placed by time and overlap the fade-out. With a fade of 0.6 seconds,
    // the jump is placed at 0.5, and the fade back in at 0.4 for 0.3 seconds. The appended steps
    // then stop the particles, wait for the afterglow and release the camera and the arrival
    // effect.
    Sequence(this)
        .Append(Fade(*spriteRenderer, 0, fade))
        .AppendInterval(Config().TeleportFadeDelay)
        .InsertCallback(fade / 1.2f, jump)
        .Insert(fade / 1.5f, Fade(*spriteRenderer, 1, fade / 2))
        .AppendCallback(stopEmitting)
        .AppendInterval(AfterglowSeconds)
        .AppendCallback(finish);
}

} // namespace Game
