#pragma once

#include <vector>

#include "core/Prelude.h"
#include "platform/animation/StateBehaviour.h"

namespace Game {

class EnemyBossEntity;
class Weapon;

// A state of a boss's brain, an animator that sits beside the EnemyBossEntity. By itself it only waits.
class BossState : public StateBehaviour {
public:
    void OnStateEnter(Animator& brain) override;

protected:
    Ref<EnemyBossEntity> _entity;
};

// Walks at the player.
class BossChaseState final : public BossState {
public:
    void OnStateEnter(Animator& brain) override;
    void OnStateUpdate(Animator& brain) override;
};

// Carries out the step that the entity's loop has chosen. A special attack keeps the brain here; the others send it
// back to running.
class BossAttackState final : public BossState {
public:
    void OnStateUpdate(Animator& brain) override;

private:
    void DrawWeapon();
    void StopWeapons();

    std::vector<Ref<Weapon>> _activeWeapons;
};

} // namespace Game
