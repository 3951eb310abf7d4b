/*
 * Places an area for its weapon and, once given a character, moves it to that character's position
 * in every LateUpdate.
 */
#include "combat/weapons/objects/WeaponItem.h"

#include "combat/weapons/Weapon.h"

namespace Game {

void WeaponItem::Initialize(Game::Weapon& weapon, Vec2 position) {
    SetWeapon(weapon);
    Host().SetPosition(ToVec3(position));
    Host().SetLocalScale(weapon.Level().scale);
    Host().SetActive(true);
}

void WeaponItem::SetCharacter(SceneObject& character) {
    _character = character;
    // Moves it at once instead of leaving it at its old place until the next LateUpdate.
    LateUpdate();
}

void WeaponItem::LateUpdate() {
    if (_character)
        Host().SetPosition(_character->Position());
}

} // namespace Game
