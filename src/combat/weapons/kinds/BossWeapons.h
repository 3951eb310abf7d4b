#pragma once

#include "combat/weapons/ProjectileWeapon.h"

namespace Game {

// What bosses shoot with. Each shares its rows and its pool with the heroes' weapon of the same kind.

// Four bottles at once, to the four sides.
class WeaponBoomStickEnemy final : public ProjectileWeaponOf<WeaponType::SacredBoomStick> {
public:
    static constexpr float MaxTargetDistance = 6;

protected:
    Routine AimAndShootAllProjectiles(float interval) override;
    void ShootBullet(Vec2 spawnPosition, Vec2 target) override;
};

// Fireballs, each aimed afresh at the player.
class WeaponFlameTorchEnemy final : public ProjectileWeaponOf<WeaponType::FlameTorch> {
protected:
    Routine AimAndShootAllProjectiles(float interval) override;
    void ShootBullet(Vec2 spawnPosition, Vec2 direction) override;
};

} // namespace Game
