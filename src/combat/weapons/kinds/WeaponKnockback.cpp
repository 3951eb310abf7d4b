/*
 * Sends its rings from the weapon's origin, without looking for targets.
 */
#include "combat/weapons/kinds/WeaponKnockback.h"

#include "combat/weapons/objects/KnockbackBulletInstance.h"

namespace Game {

Routine WeaponKnockback::AimAndShootAllProjectiles(float interval) {
    for (int i = 0; HasShot(i); ++i) {
        ShootBullet(Origin(), Vec2(0));
        co_await WaitForSecondsGameplay(interval);
    }
}

void WeaponKnockback::MoveBullet(Bullet& bullet, Vec2) {
    // Growing time is radius over speed: area 6 at speed 3 takes 2 seconds.
    if (auto* ring = bullet.As<KnockbackBulletInstance>())
        ring->StartGrowing(Area(), Area() / Speed());
}

} // namespace Game
