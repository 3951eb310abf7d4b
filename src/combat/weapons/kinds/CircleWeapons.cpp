/*
 * Spawns one circle on the first upgrade that can, resizes it on later ones, and shows or hides
 * that same object as its owner revives or dies.
 */
#include "combat/weapons/kinds/CircleWeapons.h"

#include "combat/weapons/objects/CircleControllers.h"
#include "core/OrrowinLogger.h"

namespace Game {

int CircleWeapon::Upgrade() {
    const int level = Weapon::Upgrade();
    // A failed spawn leaves _circle empty, so the next upgrade tries again.
    if (_circle)
        _circle->SetArea(Area());
    else if (Pool())
        CreateCircle();
    else
        OrrowinLogger::LogError(fmt::format("Pool is null for {}", _name));
    return level;
}

void CircleWeapon::CreateCircle() {
    _circle = SpawnWeaponItem<CircleController>(Vec2(0));
    if (!_circle)
        return OrrowinLogger::LogError(fmt::format("{} Controller couldn't spawn.", _name));
    _circle->SetCharacter(Host());
    IsWeaponEquipped = true;
    PlayWeaponAudio();
}

void CircleWeapon::OnCharacterRevive() {
    // A weapon whose status is no longer Normal keeps its circle hidden.
    if (Status == WeaponStatus::Normal && IsWeaponEquipped)
        ShowCircle(true);
}

void CircleWeapon::ShowCircle(bool isShown) {
    if (_circle)
        _circle->ChangeObjectActive(isShown);
}

} // namespace Game
