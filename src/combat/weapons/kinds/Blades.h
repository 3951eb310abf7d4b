#pragma once

#include "combat/weapons/ProjectileWeapon.h"

namespace Game {

// The thrown blades. Each plays the weapon's sound itself, as it flies.

class WeaponTomahawk final : public ProjectileWeaponOf<WeaponType::TetheredTomahawk> {
public:
    static constexpr float MaxTargetDistance = 6; // beyond the spawn radius

    WeaponTomahawk() { PlayAudioOnShoot = false; }

protected:
    void ShootBullet(Vec2 spawnPosition, Vec2 direction) override;
};

class WeaponMaelstromCleaver final : public ProjectileWeaponOf<WeaponType::MaelstromCleaver> {
public:
    static constexpr float RotationSpeed = 180; // degrees a second

    WeaponMaelstromCleaver() { PlayAudioOnShoot = false; }

protected:
    void MoveBullet(Bullet& bullet, Vec2 direction) override;
};

} // namespace Game
