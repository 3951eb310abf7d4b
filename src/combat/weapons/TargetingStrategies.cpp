/*
 * Works out the world points that a weapon aims at, from the character's position, the enemies
 * around it or the screen. The strategies are put together from shared helpers: VisibleEnemies
 * collects, PickAtRandom thins out and FilledFromCircle tops up. Those that rely on enemies alone
 * return an empty list when none is visible, and a ProjectileWeapon then fires nothing in that
 * volley.
 */
#include "combat/weapons/TargetingStrategies.h"

#include "combat/camera/CameraManager.h"
#include "combat/characters/ICharacter.h"
#include "enemies/EnemyBase.h"
#include "enemies/EnemyManager.h"

namespace Game {
namespace {

using Points = IWeaponTargetingStrategy::Points;

// The amount comes from the game database; an absurd one must not stall the frame.
int Bounded(int amount) {
    constexpr int MaxPoints = 360;
    // A negative amount becomes 0, which matters where the result sizes a vector, and 1000 becomes
    // 360.
    return std::clamp(amount, 0, MaxPoints);
}

Vec2 PositionOf(const ICharacter& character) {
    return character.Transform().Position2D();
}

Points VisibleEnemies(const ICharacter& character, float radius) {
    const auto& visible = EnemyManager::Instance()->GetVisibleEnemies(ToVec3(PositionOf(character)), radius);
    Points points;
    points.reserve(visible.size());
    // The list is shared for a while, and some on it have fallen since.
    for (const SceneObject* object : visible) {
        const EnemyBase* enemy = object->Get<EnemyBase>();
        if (enemy && !enemy->IsDead)
            points.push_back(object->Position2D());
    }
    return points;
}

// Selection sampling: every subset is equally likely, and the order is kept.
Points PickAtRandom(const Points& from, int amount) {
    Points picked;
    // The chance is the number still wanted over the number still left. For 2 out of 4 it starts
    // at 2/4, then is 1/3 after a hit or 2/3 after a miss. It drops to 0 once enough are picked,
    // and is 1 or more while no more are left than are wanted.
    for (size_t i = 0; i < from.size(); ++i)
        if (Random::Value() < static_cast<float>(amount - std::ssize(picked)) / static_cast<float>(from.size() - i))
            picked.push_back(from[i]);
    return picked;
}

Points FilledFromCircle(Points points, Vec2 center, float radius, int amount) {
    // Points already in the list count: three enemies and an amount of 5 add two. A longer list is
    // not cut.
    while (std::ssize(points) < Bounded(amount))
        points.push_back(center + Random::Generator().OnUnitCircle() * radius);
    return points;
}

} // namespace

Points SelfOrNone::LookForTargets(const ICharacter& character, float, int) const {
    return {PositionOf(character)};
}

Points TargetClosestEnemies::LookForTargets(const ICharacter& character, float radius, int) const {
    Points points = VisibleEnemies(character, radius);
    // Squared distances sort the same way and spare the root. The amount is not applied, but a
    // volley goes through the list from the front, so three shots take the nearest three.
    std::ranges::sort(points, {}, [from = PositionOf(character)](Vec2 point) { return SqrLength(point - from); });
    return points;
}

Points TargetDistributedDirections::LookForTargets(const ICharacter& character, float radius, int amount) const {
    Points points(Bounded(amount));
    const auto start = static_cast<float>(Random::Range(0, 360));
    for (size_t i = 0; i < points.size(); ++i) {
        // Four points from a start of 30 lie at 30, 120, 210 and 300 degrees. With no points the
        // loop does not run, so nothing is divided by zero.
        const float angle = 360 / static_cast<float>(points.size()) * static_cast<float>(i) + start;
        points[i] = PositionOf(character) + DirectionOf(angle) * radius;
    }
    return points;
}

Points TargetFacingDirection::LookForTargets(const ICharacter& character, float, int) const {
    // This has to be a point and not a bare direction, because the weapon subtracts its own
    // position again.
    return {PositionOf(character) + character.FacingDirection()};
}

Points TargetRandomEnemies::LookForTargets(const ICharacter& character, float radius, int amount) const {
    return PickAtRandom(VisibleEnemies(character, radius), amount);
}

Points TargetRandomEnemiesOrRandomDirections::LookForTargets(const ICharacter& character, float radius,
                                                             int amount) const {
    // Enemies come first in the list, so the first shots go to them and the later ones to the
    // random points.
    return FilledFromCircle(PickAtRandom(VisibleEnemies(character, radius), amount), PositionOf(character), radius,
                            amount);
}

Points TargetRandomLocationOnScreen::LookForTargets(const ICharacter&, float, int amount) const {
    const Camera& camera = *CameraManager::Instance()->mainCamera;
    Points points(Bounded(amount));
    for (Vec2& point : points) {
        const int column = Random::Range(0, ToInt(Screen::Size().x));
        const int row = Random::Range(0, ToInt(Screen::Size().y));
        // The pixel alone decides the point, so it may lie farther from the character than the
        // weapon's radius.
        point = camera.ScreenToGround(Vec2(column, row));
    }
    return points;
}

Points TargetRandomPositions::LookForTargets(const ICharacter& character, float radius, int amount) const {
    return FilledFromCircle({}, PositionOf(character), radius, amount);
}

} // namespace Game
