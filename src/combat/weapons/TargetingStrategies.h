#pragma once

#include <vector>

#include "core/Prelude.h"

namespace Game {

class ICharacter;

// Where a weapon aims: the world points for one volley, which repeats them when it has more shots than points.
// The game database picks a strategy by its class's name. None holds any state.
class IWeaponTargetingStrategy {
public:
    using Points = std::vector<Vec2>;

    virtual ~IWeaponTargetingStrategy() = default;
    virtual Points LookForTargets(const ICharacter& character, float radius, int amount) const = 0;
};

// The character's own position.
struct SelfOrNone final : IWeaponTargetingStrategy {
    Points LookForTargets(const ICharacter& character, float radius, int amount) const override;
};

// Every visible enemy, nearest first.
struct TargetClosestEnemies final : IWeaponTargetingStrategy {
    Points LookForTargets(const ICharacter& character, float radius, int amount) const override;
};

// Points spread evenly round the circle, from a random angle.
struct TargetDistributedDirections final : IWeaponTargetingStrategy {
    Points LookForTargets(const ICharacter& character, float radius, int amount) const override;
};

// One step ahead of the character.
struct TargetFacingDirection final : IWeaponTargetingStrategy {
    Points LookForTargets(const ICharacter& character, float radius, int amount) const override;
};

// As many different visible enemies as are asked for, or all there are.
struct TargetRandomEnemies final : IWeaponTargetingStrategy {
    Points LookForTargets(const ICharacter& character, float radius, int amount) const override;
};

// The same, filled up with random points on the circle.
struct TargetRandomEnemiesOrRandomDirections final : IWeaponTargetingStrategy {
    Points LookForTargets(const ICharacter& character, float radius, int amount) const override;
};

// Random points of the ground in view.
struct TargetRandomLocationOnScreen final : IWeaponTargetingStrategy {
    Points LookForTargets(const ICharacter& character, float radius, int amount) const override;
};

// Random points on the circle.
struct TargetRandomPositions final : IWeaponTargetingStrategy {
    Points LookForTargets(const ICharacter& character, float radius, int amount) const override;
};

} // namespace Game
