#pragma once

#include <span>
#include <string_view>

#include "core/Prelude.h"

namespace Game {

class EnemyMovement;
class ICharacter;

// How an enemy picks what to go for. One instance serves every enemy, so it keeps nothing about any of them.
class IEnemyAttackStrategy {
public:
    using Characters = std::span<ICharacter* const>;

    virtual ~IEnemyAttackStrategy() = default;

    // What wave rows call it: the name of its class.
    std::string ID() const;
    // Null when nobody qualifies. A strategy that keeps a direction also sets that on the movement.
    virtual SceneObject* ChooseTarget(Characters characters, EnemyMovement& enemyMovement) const = 0;
    // The same for every enemy and for good, where there is one.
    virtual std::optional<Vec3> FixedDirection() const { return std::nullopt; }
};

} // namespace Game
