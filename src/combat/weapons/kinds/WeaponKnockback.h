#pragma once

#include "combat/weapons/ProjectileWeapon.h"

namespace Game {

// Sends out shock rings that grow at the weapon's speed until their radius is its area.
class WeaponKnockback final : public ProjectileWeaponOf<WeaponType::Knockback> {
protected:
    Routine AimAndShootAllProjectiles(float interval) override;
    void MoveBullet(Bullet& bullet, Vec2 direction) override;
};

} // namespace Game
