#pragma once

#include <optional>
#include <string>

#include "core/Prelude.h"

namespace Game {

struct MicroAchievement;

// The best survival time of each stage, and the goals that it earns.
class MicroAchievementsService : public Service {
public:
    // Seconds.
    std::optional<float> GetLongestSurvivalTime(const std::string& levelId) const;
    void UpdateLongestSurvivalTime(const std::string& levelId, float time);

    // True when the goal is reached, which is then recorded.
    bool CheckAchievementLock(const MicroAchievement& achievement);
    void AddAchievement(const MicroAchievement& achievement);
    bool AchievementUnlocked(const std::string& id) const;

    bool HasClaimedAchievementReward(const std::string& id) const;
    // Pays once for each goal.
    void ClaimAchievementReward(const MicroAchievement& achievement);

    void Save();
};

} // namespace Game
