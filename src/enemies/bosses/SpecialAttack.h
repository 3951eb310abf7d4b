#pragma once

#include "core/Prelude.h"
#include "enemies/bosses/ScriptableEnemyBossConfig.h"

namespace Game {

class EnemyBase;
class EnemyBossEntity;

// A boss's set piece. It sits on or below the object of a SpecialAttacksHandler, with which it registers itself.
class SpecialAttack : public Component {
public:
    Ref<EnemyBase> Owner;
    Ref<EnemyBossEntity> OwnerEntity;
    bool IsAttackCooldownActive = false; // it has hurt the player, and will not again for now
    SpecialAttackType Type{};

    // With the boss's walking speed.
    virtual void Initialize(Vec2 targetSpeed) = 0;
    // Sets Type.
    virtual void Define() = 0;
    // One frame of the attack.
    virtual void Attack() = 0;
    virtual void StopAttack() = 0;
    virtual void GiveDamageToPlayer() {}

    void SetOwner(Ref<EnemyBase> enemy) { Owner = enemy; }
    void SetOwnerEntity(Ref<EnemyBossEntity> enemyEntity) { OwnerEntity = enemyEntity; }
    Vec2 Position2D() const { return Host().Position2D(); }

    void Awake() override { Define(); }
    void OnEnable() override;
};

} // namespace Game
