#pragma once

#include "combat/weapons/ProjectileWeapon.h"

namespace Game {

// Throws bottles at the points that its strategy finds within the level's `extra`.
class WeaponBoomStick : public ProjectileWeaponOf<WeaponType::SacredBoomStick> {
protected:
    Routine AimAndShootAllProjectiles(float interval) override;
    // Unlike a bullet, a bottle is given the point to land on.
    void ShootBullet(Vec2 spawnPosition, Vec2 target) override;
};

class WeaponHellfireRing final : public WeaponBoomStick {
protected:
    void Define() override { Type = WeaponType::HellfireRing; }
};

} // namespace Game
