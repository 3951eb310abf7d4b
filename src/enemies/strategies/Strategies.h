#pragma once

#include "enemies/strategies/IEnemyAttackStrategy.h"

// The ways in which enemies choose. Inactive characters are never chosen, and of two equals the earlier one is.
namespace Game {

class TargetPlayerStrategy : public IEnemyAttackStrategy {
public:
    SceneObject* ChooseTarget(Characters characters, EnemyMovement& enemyMovement) const override;
};

class TargetClosestCharacterStrategy final : public IEnemyAttackStrategy {
public:
    SceneObject* ChooseTarget(Characters characters, EnemyMovement& enemyMovement) const override;
};

class TargetCharacterWithLessHealthStrategy final : public IEnemyAttackStrategy {
public:
    SceneObject* ChooseTarget(Characters characters, EnemyMovement& enemyMovement) const override;
};

// Never one without health.
class TargetCharacterWithMostHealthStrategy final : public IEnemyAttackStrategy {
public:
    SceneObject* ChooseTarget(Characters characters, EnemyMovement& enemyMovement) const override;
};

// For code that sets an enemy on somebody; no wave row can name it.
class TargetSpecificCharacter final : public IEnemyAttackStrategy {
public:
    explicit TargetSpecificCharacter(ICharacter& character);
    SceneObject* ChooseTarget(Characters, EnemyMovement&) const override { return _target; }

private:
    Ref<SceneObject> _target;
};

// Keeps a heading. The player is still the target, but only as the point from which its range is measured.
class HeadingStrategy : public TargetPlayerStrategy {
public:
    SceneObject* ChooseTarget(Characters characters, EnemyMovement& enemyMovement) const final;

private:
    virtual Vec3 Heading(const EnemyMovement&) const { return FixedDirection().value(); }
};

// Along the row's AngleTo.
class MoveToDirection final : public HeadingStrategy {
    Vec3 Heading(const EnemyMovement& enemyMovement) const override;
};

// The same, swung from side to side by level time, so that a whole flock turns together.
class MoveToDirectionWavy final : public HeadingStrategy {
    Vec3 Heading(const EnemyMovement& enemyMovement) const override;
};

template <int X, int Y>
class MoveAlongAxis : public HeadingStrategy {
public:
    std::optional<Vec3> FixedDirection() const override { return Vec3(X, Y, 0); }
};

class MoveToTheRight final : public MoveAlongAxis<1, 0> {};
class MoveToTheLeft final : public MoveAlongAxis<-1, 0> {};
class MoveToTheTop final : public MoveAlongAxis<0, 1> {};
class MoveToTheBottom final : public MoveAlongAxis<0, -1> {};

} // namespace Game
