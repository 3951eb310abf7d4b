/*
 * Ties dust effects to the states of the boss's visual animator: one puff for each round of the
 * wind-up clip, and a trail that starts with the dash state and stops on leaving it.
 */
#include "enemies/bosses/BossLook.h"

#include "platform/animation/Animator.h"
#include "platform/render/ParticleSystem.h"

namespace Game {

void EnemyBoss_ChargeIdleEvent::OnBossHitFootGround() {
    _hitGroundEffect->Play();
}

void BossWindUpLook::OnStateEnter(Animator&) {
    _stamps = 0;
}

void BossWindUpLook::OnStateUpdate(Animator& look) {
    const int due = RoundToInt(look.NormalizedTime()); // half-way through each round
    // Going from 1.4 to 1.6 rounds moves due from 1 to 2 and gives one puff; further updates at 2
    // give none.
    if (std::exchange(_stamps, due) != due)
        look.Host().Get<EnemyBoss_ChargeIdleEvent>()->OnBossHitFootGround();
}

void BossDashLook::OnStateEnter(Animator&) {
    _trail->Play();
}

void BossDashLook::OnStateExit(Animator&) {
    _trail->Stop();
}

} // namespace Game
