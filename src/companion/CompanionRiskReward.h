#pragma once

#include <array>

#include "core/Prelude.h"

namespace Game {

// What one sector of a scan holds. The distances are squared but start at, and are measured against, the plain radius:
// a scan of radius 36 weighs what lies within 6 units, and only counts the enemies beyond.
struct RiskRewardInfo {
    int enemyAmount = 0;
    float enemyClosestDistance = 0;
    float collectibleClosestDistance = 0;
    SceneObject* closestCollectible = nullptr;
    float radius = 0;

    // From -100 to 100. Lower is better, and below 0 is worth the walk.
    float CalculateRiskRewardValue() const;
};

// Tells the companion which pick-up is worth fetching: the nearest one in the direction with the least danger.
class CompanionRiskReward {
public:
    // Null when none is worth it.
    SceneObject* CalculateLessRiskyCollectible(Vec3 position, float radius);

private:
    static constexpr int RiskRewardSections = 8;

    void Record(SceneObject& found, Vec2 center);

    std::array<RiskRewardInfo, RiskRewardSections> _riskRewardInfos;
    std::array<Collider*, 1000> _colliders{};
};

} // namespace Game
