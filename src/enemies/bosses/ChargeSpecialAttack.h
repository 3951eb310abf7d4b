#pragma once

#include "enemies/bosses/SpecialAttack.h"
#include "platform/Forward.h"

namespace Game {

NAMED_ENUM(ChargeStates, Prepare, Charge, Finished);

// The boss stands and shows where it will run, following the player at first and then holding its aim, which is his
// chance to get away. Then it dashes, and hurts and throws him once if it passes close.
class ChargeSpecialAttack final : public SpecialAttack {
public:
    static constexpr float AttackRadius = 5; // also how near to its target the dash ends
    static constexpr float KnockbackFactor = 40000;

    // Set by the builder
    Ref<ParticleSystem> _hitPlayerEffect, _chargeEffect;
    Ref<LineRenderer> attackLine; // shows all the ground that the dash will sweep

    ChargeStates State() const { return _chargeState; }
    Vec2 Target() const { return _targetPos; }
    int ChargeDamage() const;

    void Initialize(Vec2 targetSpeed) override;
    void Define() override { Type = SpecialAttackType::Charge; }
    void Attack() override;
    void StopAttack() override;
    void GiveDamageToPlayer() override;

private:
    void BeginWindUp();
    void WindUp();
    void PrepareTargetPosition();
    void BeginDash();
    void Dash(float seconds);
    void Arrive();
    void ShowAim();

    Vec2 _speed{};
    Vec2 _targetPos{};
    bool _timerStarted = false;
    float _elapsedTime = 0; // seconds of game time in the present state
    float _dashTimeLimit = 0;
    ChargeStates _chargeState = ChargeStates::Prepare;
};

} // namespace Game
