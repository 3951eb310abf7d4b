#pragma once

#include <map>

#include "enemies/bosses/SpecialAttack.h"

namespace Game {

// A boss's special attacks, one of each type. It tells them whose they are, whichever of them it learns of first.
class SpecialAttacksHandler final : public Component {
public:
    std::map<SpecialAttackType, Ref<SpecialAttack>> SpecialAttacks;

    // The first of a type stays.
    void RegisterAttack(SpecialAttack& specialAttack);
    void SetOwner(EnemyBase& enemy);
    void SetOwnerEntity(EnemyBossEntity& enemyEntity);
    // Null, with a warning, when there is none.
    SpecialAttack* GetSpecialAttack(SpecialAttackType type) const;

private:
    Ref<EnemyBase> _owner;
    Ref<EnemyBossEntity> _ownerEntity;
};

} // namespace Game
