/*
 * Throws a volley of bottles at points found once, as the volley starts.
 */
#include "combat/weapons/kinds/WeaponBoomStick.h"

#include "combat/weapons/objects/BoomStickBulletInstance.h"

namespace Game {

Routine WeaponBoomStick::AimAndShootAllProjectiles(float interval) {
    const auto targets = LookForTargets(Level().extra, ToInt(Level().amount));
    for (int i = 0; !targets.empty() && HasShot(i); ++i) {
        // Points are reused in turn: two points and five shots give indexes 0, 1, 0, 1, 0. The
        // loop's empty test keeps the modulo from dividing by zero.
        const Vec2 target = targets[i % targets.size()];
        ShootBullet(MuzzleToward(DirectionTo(target)), target);
        co_await WaitForSecondsGameplay(interval);
    }
}

void WeaponBoomStick::ShootBullet(Vec2 spawnPosition, Vec2 target) {
    Bullet* bullet = SpawnBullet(spawnPosition);
    if (auto* bottle = bullet ? bullet->As<BoomStickBulletInstance>() : nullptr) {
        PlayWeaponAudio();
        bottle->StartMove(target, Speed(), Duration());
    }
}

} // namespace Game
