/*
 * Keeps a boss's attacks by type and hands each one its two owners. The setters pass an owner to
 * the attacks already held, and registration passes on the owners known so far, so neither has to
 * come first.
 */
#include "enemies/bosses/SpecialAttacksHandler.h"

#include "enemies/EnemyBase.h"
#include "enemies/bosses/EnemyBossEntity.h"

namespace Game {

void SpecialAttacksHandler::RegisterAttack(SpecialAttack& specialAttack) {
    // An attack that is enabled again ends here too, and keeps the owners it has.
    if (!SpecialAttacks.try_emplace(specialAttack.Type, specialAttack).second)
        return;
    if (_owner)
        specialAttack.SetOwner(_owner);
    if (_ownerEntity)
        specialAttack.SetOwnerEntity(_ownerEntity);
}

void SpecialAttacksHandler::SetOwner(EnemyBase& enemy) {
    _owner = enemy;
    for (const auto& [type, attack] : SpecialAttacks)
        attack->SetOwner(_owner);
}

void SpecialAttacksHandler::SetOwnerEntity(EnemyBossEntity& enemyEntity) {
    _ownerEntity = enemyEntity;
    for (const auto& [type, attack] : SpecialAttacks)
        attack->SetOwnerEntity(_ownerEntity);
}

SpecialAttack* SpecialAttacksHandler::GetSpecialAttack(SpecialAttackType type) const {
    if (const auto found = SpecialAttacks.find(type); found != SpecialAttacks.end())
        return found->second;
    Console::LogWarning(fmt::format("SpecialAttack type {} not found.", EnumName(type)));
    return nullptr;
}

} // namespace Game
