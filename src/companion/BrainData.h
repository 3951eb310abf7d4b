#pragma once

#include "core/Prelude.h"
#include "platform/storage/JsonFields.h"

namespace Game {

// The tuning of one companion's decisions. Distances are world units and times seconds; a Vec2 is the least and the
// most of a value that a state draws when it is entered.
struct BrainData {
    // Waiting
    float QueryForLeadCharacterInRadius = 8;

    // Following
    float AvoidanceCalculationTimeInterval = 0.15f;
    float EnemySearchRadius = 15;
    Vec2 QueryCollectibleTime{16, 25};
    float QueryCollectibleRadius = 6;
    Vec2 RadiusDecisionRange{3, 5}; // the distance kept from the lead
    float PredictionInputOffset = 1.5f;

    // Collecting
    float CollectItemExitRadius = 2;
    float CollectItemMaximumLeadOffset = 22;

    // Breaking through a crowd
    int NumberOfEnemiesToConsiderBreakThrough = 5;
    float DistanceToEnterBreakThroughRadius = 7;
    float DistanceToEnterBreakThroughFromLeadRadius = 9;
    float ExitCenterOfMassRadius = 2;

    JSON_FIELDS(QueryForLeadCharacterInRadius, AvoidanceCalculationTimeInterval, EnemySearchRadius,
                QueryCollectibleTime, QueryCollectibleRadius, RadiusDecisionRange, PredictionInputOffset,
                CollectItemExitRadius, CollectItemMaximumLeadOffset, NumberOfEnemiesToConsiderBreakThrough,
                DistanceToEnterBreakThroughRadius, DistanceToEnterBreakThroughFromLeadRadius, ExitCenterOfMassRadius)
};

} // namespace Game
