#pragma once

#include "combat/weapons/ProjectileWeapon.h"

namespace Game {

// Lightning that lands on an enemy and charges the ground there. A volley saves its strikes until it finds targets.
class WeaponDivinesWrath final : public ProjectileWeaponOf<WeaponType::DivinesWrath> {
protected:
    Routine AimAndShootAllProjectiles(float interval) override;
    void MoveBullet(Bullet&, Vec2) override {}
    void SpawnVFX(Vec2 position, Vec2) override { ShowVFX(position); }
};

} // namespace Game
