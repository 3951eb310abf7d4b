#pragma once

#include <array>

#include "companion/states/CompanionState.h"

namespace Game {

// She stands until the lead comes near.
class CompanionState_Wait final : public CompanionState {
public:
    CompanionState_Wait() : CompanionState("CompanionState_Wait", Stance::Resting) {}

private:
    void Reason() override;
};

// Between two errands: she looks around for a pick-up, and follows once the lead is too far off.
class CompanionState_Idle final : public CompanionState {
public:
    struct Tuning {
        float playerRadius = 0;          // beyond it she follows
        Vec2 queryCollectibleTime{0, 3}; // seconds from one look around to the next
        float queryCollectibleRadius = 0;

        JSON_FIELDS(playerRadius, queryCollectibleTime, queryCollectibleRadius)
    };

    explicit CompanionState_Idle(Tuning tuning)
        : CompanionState("CompanionState_Idle", Stance::Resting), _tuning(tuning) {}

private:
    void Enter() override;
    void Reason() override;
    SceneObject* QueryItem();

    Tuning _tuning;
    float _lastQueryTime = 0, _queryWait = 0;
    std::array<Collider*, 16> _queryResults{};
};

} // namespace Game
