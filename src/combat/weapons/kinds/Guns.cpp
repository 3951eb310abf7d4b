/*
 * Changes one step of the common firing for each gun: the torch its shot, the gatling gun its
 * volley, the arrow its launch.
 */
#include "combat/weapons/kinds/Guns.h"

#include "combat/weapons/objects/AngelsArrowBulletInstance.h"

namespace Game {

void WeaponFlameTorch::ShootBullet(Vec2 spawnPosition, Vec2 direction) {
    if (Bullet* bullet = SpawnBullet(spawnPosition)) {
        PlayWeaponAudio();
        MoveBullet(*bullet, direction);
    }
}

Routine WeaponGatlingGun::AimAndShootAllProjectiles(float interval) {
    // One search serves the whole burst.
    const auto targets = LookForTargets(EnemySearchRadius, 1);
    if (targets.empty())
        co_return;
    const Vec2 direction = DirectionTo(targets.front());
    // The direction turned by 90 degrees: (1, 0) gives (0, 1), so scatter shifts only the starting
    // point.
    const Vec2 side(-direction.y, direction.x);
    for (int i = 0; HasShot(i); ++i) {
        ShootBullet(MuzzleToward(direction) + side * Random::Range(-Scatter, Scatter), direction);
        co_await WaitForSecondsGameplay(interval);
    }
}

void WeaponAngelsArrow::MoveBullet(Bullet& bullet, Vec2 direction) {
    // Must come first, since the arrow's routine only flips a velocity that the body already has.
    ProjectileWeapon::MoveBullet(bullet, direction);
    if (auto* arrow = bullet.As<AngelsArrowBulletInstance>())
        arrow->StartMove();
}

} // namespace Game
