#pragma once

#include <optional>
#include <string>

#include "core/Prelude.h"

namespace Game {

// The best survival time of each stage, and the goals that it earns.
class MicroAchievementsService : public Service {
public:
    // Seconds.
    std::optional<float> GetLongestSurvivalTime(const std::string& levelId) const;
    void UpdateLongestSurvivalTime(const std::string& levelId, float time);
};

} // namespace Game
