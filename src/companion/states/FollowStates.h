#pragma once

#include "companion/CompanionRiskReward.h"
#include "companion/states/CompanionState.h"

namespace Game {

// She keeps a few steps from the lead, on the side away from the enemies. Now and then she fetches a pick-up that is
// safe to reach, and when a crowd has cut her off she breaks through it.
class CompanionState_Follow : public CompanionState {
public:
    CompanionState_Follow() : CompanionState("CompanionState_Follow", Stance::Fighting) {}

protected:
    // The number of enemies in range; 0 between two calculations.
    virtual int ReasoningAboutEnemyAvoidance();

private:
    void Enter() override;
    void Reason() override;
    void Act() override;
    SceneObject* QueryItem();
    Vec2 GetTargetPosition() const;

    CompanionRiskReward _companionRiskReward;
    float _decidedDistanceRange = 0;
    float _willQueryCollectibleTime = 0;
    float _lastCalculatedAvoidanceDirectionTime = 0, _lastQueryCollectibleTime = 0;
};

// Follows on the enemies' flank in place of the far side, so she circles a lead who is surrounded.
class CompanionState_FollowOpposer final : public CompanionState_Follow {
public:
    struct Tuning {
        float magneticAngularOffset = -90; // degrees, counter-clockwise

        JSON_FIELDS(magneticAngularOffset)
    };

    explicit CompanionState_FollowOpposer(Tuning tuning) : _tuning(tuning) {}

private:
    int ReasoningAboutEnemyAvoidance() override;

    Tuning _tuning;
};

// The plainest way to follow: she walks to a spot beside the player and rests there.
class CompanionState_FollowPlayer final : public CompanionState {
public:
    struct Tuning {
        float exitRadius = 0;           // this near to the spot she has arrived
        Vec2 radiusDecisionRange{2, 3}; // of the spot from the player
        float predictionInputOffset = 1.5f;
        float timeBetweenEnemyOffsetCalculation = 0.15f;

        JSON_FIELDS(exitRadius, radiusDecisionRange, predictionInputOffset, timeBetweenEnemyOffsetCalculation)
    };

    explicit CompanionState_FollowPlayer(Tuning tuning)
        : CompanionState("CompanionState_FollowPlayer", Stance::Fighting), _tuning(tuning) {}

private:
    void Enter() override;
    void Reason() override;
    void Act() override { Body().MoveTo(Body().TargetPosition); }
    Vec2 CalculateTargetOffset() const;
    Vec2 GetTargetPosition() const;

    Tuning _tuning;
    float _decidedDistanceRange = 0;
    Vec2 _offset{};
    float _offsetTime = 0;
};

} // namespace Game
