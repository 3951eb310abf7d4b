/*
 * Sets the two thrown blades flying, each by its own bullet type's StartMove instead of the common
 * straight flight.
 */
#include "combat/weapons/kinds/Blades.h"

#include "combat/weapons/objects/MaelstromCleaverBulletInstance.h"
#include "combat/weapons/objects/TomahawkBulletInstance.h"

namespace Game {

void WeaponTomahawk::ShootBullet(Vec2 spawnPosition, Vec2 direction) {
    Bullet* bullet = SpawnBullet(spawnPosition);
    // The target lies MaxTargetDistance past the muzzle. Without a bullet of this type, nothing is
    // thrown.
    if (auto* axe = bullet ? bullet->As<TomahawkBulletInstance>() : nullptr)
        axe->StartMove(MuzzleToward(direction) + direction * MaxTargetDistance, -direction, Speed(), Duration());
}

void WeaponMaelstromCleaver::MoveBullet(Bullet& bullet, Vec2 direction) {
    if (auto* blade = bullet.As<MaelstromCleaverBulletInstance>())
        blade->StartMove(direction, Host(), Speed(), RotationSpeed, Area());
}

} // namespace Game
