#pragma once

#include "core/Prelude.h"
#include "platform/Forward.h"
#include "platform/animation/StateBehaviour.h"

namespace Game {

// Beside a boss's visual animator: the dust of a hoof that paws the ground.
class EnemyBoss_ChargeIdleEvent final : public Component {
public:
    Ref<ParticleSystem> _hitGroundEffect;

    void OnBossHitFootGround();
};

// The look's wind-up state: a hoof comes down in each round of its clip.
class BossWindUpLook final : public StateBehaviour {
public:
    void OnStateEnter(Animator& look) override;
    void OnStateUpdate(Animator& look) override;

private:
    int _stamps = 0;
};

// The look's dash state starts the charge's trail of dust; the charge stops it when the dash ends.
class BossDashLook final : public StateBehaviour {
public:
    explicit BossDashLook(Ref<ParticleSystem> trail) : _trail(trail) {}

    void OnStateEnter(Animator& look) override;
    void OnStateExit(Animator& look) override;

private:
    Ref<ParticleSystem> _trail;
};

} // namespace Game
