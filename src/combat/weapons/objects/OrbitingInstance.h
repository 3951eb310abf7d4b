#pragma once

#include "combat/weapons/objects/Bullet.h"
#include "platform/Forward.h"

namespace Game {

// A bullet that circles a character. It never runs out of hits or time: its weapon places it and takes it back.
class OrbitingInstance : public PiercingBullet {
public:
    // Set by the builder
    Ref<ParticleSystem> trailParticle; // a child, so it shrinks and grows with the instance
    float spinSpeed = 0;               // of the picture, in degrees a second

    void SetUsingLifespan(bool) override { IsUsingLifespan = false; }
};

class BlessedSpursInstance final : public OrbitingInstance {};
class TemporalGripsInstance final : public OrbitingInstance {};

} // namespace Game
