#pragma once

#include <string>

#include "core/Prelude.h"
#include "core/Signal.h"
#include "platform/storage/JsonFields.h"

namespace Game {

NAMED_ENUM(MicroAchievementType, Time, Amount);
NAMED_ENUM(MicroAchievementSourceType, Player, Companion, Enemy, All);
NAMED_ENUM(MicroAchievementDescribeType, Survive);
NAMED_ENUM(MicroAchievementRewardType, Currency);

// A short goal of one stage. Only the player's survival time can be reached.
struct MicroAchievement {
    std::string Id;
    std::string Icon; // a sprite's name
    int LevelId = 0;  // the stage's index
    MicroAchievementType Type{};
    MicroAchievementSourceType SourceType{};
    MicroAchievementDescribeType DescribeType{};
    int requiredAmount = 0; // seconds
    MicroAchievementRewardType RewardType{};
    int RewardAmount = 0; // soft currency

    JSON_FIELDS(Id, Icon, LevelId, Type, SourceType, DescribeType, requiredAmount, RewardType, RewardAmount)
};

// In content, a goal's asset is the record itself.
using ScriptableMicroAchievement = MicroAchievement;

namespace MicroAchievementEvents {
inline Signal<const MicroAchievement&> OnClaimAchievement;
}

} // namespace Game
