/*
 * Lets a trail outlive its bullet. Play detaches it and starts Follow, which copies the bullet's
 * position every frame until the bullet is inactive, waits for the fade, and then hangs the trail
 * back on the bullet.
 */
#include "combat/weapons/objects/BulletParticleTrail.h"

#include "combat/weapons/objects/Bullet.h"
#include "core/time/WaitForSecondsGameplay.h"
#include "platform/render/ParticleSystem.h"

namespace Game {

BulletParticleTrail::BulletParticleTrail(ParticleSystem& particles) : _particleSystem(particles) {}

void BulletParticleTrail::Play(Bullet& bullet) {
    // A Follow left from the last flight would otherwise reattach the trail in the middle of this
    // one.
    StopAllRoutines();
    Host().SetParent(bullet.Host().Parent());
    Host().SetLocalScale(bullet.Host().LocalScale());
    Host().SetPosition(bullet.Host().Position());
    _particleSystem->Play(/*withChildren=*/false);
    StartRoutine(Follow(bullet));
}

Routine BulletParticleTrail::Follow(Ref<Bullet> bullet) {
    while (bullet && bullet->IsActiveAndEnabled()) {
        Host().SetPosition(bullet->Host().Position());
        co_await NextFrame();
    }
    _particleSystem->Stop(/*withChildren=*/false);
    co_await WaitForSecondsGameplay(FadeSeconds);
    if (bullet)
        Host().SetParent(&bullet->Host(), /*keepWorldTransform=*/false);
}

} // namespace Game
