/*
 * Sizes a damaging circle from its weapon's area and lets one kind heal its owner by chance on a
 * hit.
 */
#include "combat/weapons/objects/CircleControllers.h"

#include "combat/characters/ICharacter.h"
#include "combat/weapons/Weapon.h"

namespace Game {

void CircleController::Initialize(Game::Weapon& weapon, Vec2 position) {
    WeaponItem::Initialize(weapon, position);
    // Must follow the base call, whose level scale it replaces: an area of 3 gives a scale of 6.
    SetArea(weapon.Area());
}

void OutlawsAuraController::OnHitEnemy(EnemyBase& enemy, Vec2 direction, DamageType damageType) {
    CircleController::OnHitEnemy(enemy, direction, damageType);
    if (Random::Value() < _healChance && Weapon->CharacterOwner)
        Weapon->CharacterOwner->IncreaseHealth(_healAmount, /*showNumber=*/true);
}

} // namespace Game
