#pragma once

#include "companion/states/CompanionState.h"

namespace Game {

// The only state of a companion who leads: she walks the scene's AutoPath, or else just keeps away from the enemies.
class CompanionState_Auto final : public CompanionState {
public:
    struct Tuning {
        bool followAutoPath = true;
        float avoidanceCalculationTimeInterval = 1 / 12.0f;
        float enemySearchRadius = 20;

        JSON_FIELDS(followAutoPath, avoidanceCalculationTimeInterval, enemySearchRadius)
    };

    explicit CompanionState_Auto(Tuning tuning) : CompanionState("", Stance::Fighting), _tuning(tuning) {}

private:
    void Reason() override;
    void Act() override;

    Tuning _tuning;
    float _lastAvoidanceTime = 0;
};

} // namespace Game
