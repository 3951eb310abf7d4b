#pragma once

#include "companion/states/CompanionState.h"

namespace Game {

// She holds her ground and fights for a moment, or until the lead walks on.
class CompanionState_AttackClosestEnemy final : public CompanionState {
public:
    struct Tuning {
        float playerRadius = 4.5f;  // beyond it she follows
        Vec2 attackTimeRange{1, 2}; // seconds

        JSON_FIELDS(playerRadius, attackTimeRange)
    };

    explicit CompanionState_AttackClosestEnemy(Tuning tuning)
        : CompanionState("CompanionState_AttackClosestEnemy", Stance::Fighting), _tuning(tuning) {}

private:
    void Enter() override { _stopTime = Now() + Draw(_tuning.attackTimeRange); }
    void Reason() override;

    Tuning _tuning;
    float _stopTime = 0;
};

// Hurt by the player, she flushes red, backs off and turns her weapon on him, once in a run.
class CompanionState_AttackPlayer final : public CompanionState {
public:
    struct Tuning {
        Vec2 outPlayerRadius{7, 10}; // how far she backs off
        Vec2 attackTimeRange{1, 2};  // seconds

        JSON_FIELDS(outPlayerRadius, attackTimeRange)
    };

    bool hasEverAttackedPlayer = false;

    explicit CompanionState_AttackPlayer(Tuning tuning)
        : CompanionState("CompanionState_AttackPlayer", Stance::Fighting), _tuning(tuning) {}

private:
    void Enter() override;
    void Reason() override;
    void Act() override;
    void Exit() override { Body().SetAttackPlayer(false); }
    Vec2 CalculateTargetMovePosition() const;

    Tuning _tuning;
    float _stopTime = 0;
};

} // namespace Game
