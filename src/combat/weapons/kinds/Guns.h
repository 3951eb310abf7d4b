#pragma once

#include "combat/weapons/ProjectileWeapon.h"

namespace Game {

// The weapons whose shots fly straight.

class WeaponPeaceMakers final : public ProjectileWeaponOf<WeaponType::PeaceMakers> {};

class WeaponCometWhiskey final : public ProjectileWeaponOf<WeaponType::CometWhiskey> {};

// Fireballs, with no flash at the muzzle.
class WeaponFlameTorch final : public ProjectileWeaponOf<WeaponType::FlameTorch> {
protected:
    void ShootBullet(Vec2 spawnPosition, Vec2 direction) override;
};

// A burst of parallel bullets that keeps the direction it began with.
class WeaponGatlingGun final : public ProjectileWeaponOf<WeaponType::GatlingGun> {
protected:
    Routine AimAndShootAllProjectiles(float interval) override;

private:
    static constexpr float Scatter = 0.3f; // units to either side
};

class WeaponAngelsArrow final : public ProjectileWeaponOf<WeaponType::AngelsArrow> {
protected:
    void MoveBullet(Bullet& bullet, Vec2 direction) override;
};

} // namespace Game
