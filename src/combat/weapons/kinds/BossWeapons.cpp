/*
 * Fires the bosses' bottles and fireballs, marking each shot as hostile before it starts to move.
 * Each volley routine picks the directions, and its ShootBullet plays the sound only once a usable
 * shot is in hand.
 */
#include "combat/weapons/kinds/BossWeapons.h"

#include "combat/characters/PlayerManager.h"
#include "combat/weapons/objects/BoomStickBulletInstance.h"
#include "core/OrrowinLogger.h"

namespace Game {
namespace {

constexpr Vec2 Sides[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};

// Null, with a warning, when the pool gave no such bullet.
template <class T>
T* AsHostile(Bullet* bullet) {
    // Set on every spawn, because the heroes draw from the same pool.
    T* shot = bullet ? bullet->As<T>() : nullptr;
    if (shot)
        shot->SetFromEnemy(true);
    else
        OrrowinLogger::LogWarning("Bullet instance is null!");
    return shot;
}

} // namespace

Routine WeaponBoomStickEnemy::AimAndShootAllProjectiles(float) {
    // Neither the interval nor the level's shot count matters here. The first bottle, for side (0,
    // 1), lands 6 units from the origin along y.
    for (const Vec2 side : Sides)
        ShootBullet(MuzzleToward(side), Origin() + side * MaxTargetDistance);
    // The wait also makes this function a coroutine.
    co_await NextFrame();
}

void WeaponBoomStickEnemy::ShootBullet(Vec2 spawnPosition, Vec2 target) {
    if (auto* bottle = AsHostile<BoomStickBulletInstance>(SpawnBullet(spawnPosition))) {
        PlayWeaponAudio();
        bottle->StartMove(target, Speed(), Duration());
    }
}

Routine WeaponFlameTorchEnemy::AimAndShootAllProjectiles(float interval) {
    const Ref<PlayerManager> player = PlayerManager::Instance();
    if (!player)
        OrrowinLogger::LogWarning("Boss cannot track player!");
    // Without a player, the loop ends before its first shot.
    for (int i = 0; player && HasShot(i); ++i) {
        const Vec2 direction = DirectionTo(player->Transform().Position2D());
        ShootBullet(MuzzleToward(direction), direction);
        co_await WaitForSecondsGameplay(interval);
    }
}

void WeaponFlameTorchEnemy::ShootBullet(Vec2 spawnPosition, Vec2 direction) {
    if (Bullet* bullet = AsHostile<Bullet>(SpawnBullet(spawnPosition))) {
        PlayWeaponAudio();
        MoveBullet(*bullet, direction);
    }
}

} // namespace Game
