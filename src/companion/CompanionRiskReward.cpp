/*
 * Scans a circle around a position and sorts what it finds into eight sectors of 45 degrees. Each
 * sector keeps its nearest pick-up, its nearest enemy and its number of enemies, and the sector
 * with the lowest value wins. The sectors are refilled at every scan, so nothing carries over from
 * the last one.
 */
#include "companion/CompanionRiskReward.h"

#include "combat/pickups/CollectibleController.h"
#include "enemies/EnemyController.h"
#include "platform/physics/Physics.h"

namespace Game {

// With a radius of 36, a pick-up 3 units away has a squared distance of 9 and an effort of 25. One
// enemy 5 units away gives a safety of (25 - 1) / 36 * 100, about 67, so the value is about -42
// and she goes.
float RiskRewardInfo::CalculateRiskRewardValue() const {
    const float effort = std::max(0.0f, collectibleClosestDistance / radius * 100);
    const float safety = std::max(0.0f, (enemyClosestDistance - static_cast<float>(enemyAmount)) / radius * 100);
    return effort - safety;
}

SceneObject* CompanionRiskReward::CalculateLessRiskyCollectible(Vec3 position, float radius) {
    // Starting at the radius gives a sector without a pick-up an effort of 100. Its safety is at
    // most 100, so its value never falls below 0 and it is never chosen.
    _riskRewardInfos.fill({.enemyClosestDistance = radius, .collectibleClosestDistance = radius, .radius = radius});
    const int count = Physics::OverlapCircle(ToVec2(position), radius, LayerMask::All(), _colliders);
    for (const Collider* collider : std::span(_colliders).first(count))
        Record(collider->Host(), ToVec2(position));

    const RiskRewardInfo& best =
        *std::ranges::min_element(_riskRewardInfos, {}, &RiskRewardInfo::CalculateRiskRewardValue);
    return best.CalculateRiskRewardValue() < 0 ? best.closestCollectible : nullptr;
}

void CompanionRiskReward::Record(SceneObject& found, Vec2 center) {
    const Vec2 offset = found.Position2D() - center;
    const float sqrDistance = SqrLength(offset);
    const int index = ToInt(std::floor(AngleOf(offset) / 360 * RiskRewardSections));
    // Adding the section count before the remainder folds negative angles in: -30 degrees gives
    // index -1 and so sector 7. An index of 8 becomes 0.
    RiskRewardInfo& sector = _riskRewardInfos[(index + RiskRewardSections) % RiskRewardSections];

    if (found.Get<EnemyController>()) {
        sector.enemyClosestDistance = std::min(sector.enemyClosestDistance, sqrDistance);
        ++sector.enemyAmount;
    } else if (sqrDistance < sector.collectibleClosestDistance && found.Get<CollectibleController>()) {
        sector.collectibleClosestDistance = sqrDistance;
        sector.closestCollectible = &found;
    }
}

} // namespace Game
