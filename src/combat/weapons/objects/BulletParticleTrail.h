#pragma once

#include "core/Prelude.h"
#include "platform/Forward.h"

namespace Game {

class Bullet;

// Sits beside the particle system of a bullet's trail. For the flight it leaves the bullet and follows it, so that the
// particles fade by themselves after the bullet has gone back to its pool.
class BulletParticleTrail final : public Component {
public:
    explicit BulletParticleTrail(ParticleSystem& particles);

    // Also when the last flight's particles are still fading.
    void Play(Bullet& bullet);

private:
    static constexpr float FadeSeconds = 1;

    Routine Follow(Ref<Bullet> bullet);

    Ref<ParticleSystem> _particleSystem;
};

} // namespace Game
