#pragma once

#include <memory>

#include "combat/weapons/TargetingStrategies.h"
#include "combat/weapons/Weapon.h"
#include "core/time/WaitForSecondsGameplay.h"

namespace Game {

class Bullet;
struct PooledObject;

// A weapon that fires by itself: a volley at the points that its strategy picks, a cooldown, and again. The kinds
// replace whichever step makes them what they are.
class ProjectileWeapon : public Weapon {
public:
    static constexpr float SpeedMultiplier = 3; // units a second for each point of speed
    static constexpr int EnemySearchRadius = 20;

    float ProjectileSpawnRadius = 1; // from the weapon to where a bullet appears
    float VFXReturnTime = 5;         // seconds until a muzzle effect goes back to its pool
    bool PlayAudioOnShoot = true;

    void Initialize() override;
    int Upgrade() override;
    void Attack() override;
    // A volley that is under way fires its remaining shots.
    void StopAttack() override;

    virtual void OnBulletInstanceDestroy(Bullet& bullet, PooledObject* pooledObject);

protected:
    // Null for a kind without a muzzle effect.
    virtual IPoolController* VFXPool();
    // The attack loop has ended because the weapon is no longer equipped.
    virtual void FinishAttack() {}
    // One volley, with `interval` seconds after each shot.
    virtual Routine AimAndShootAllProjectiles(float interval);
    virtual void ShootBullet(Vec2 spawnPosition, Vec2 direction);
    virtual void MoveBullet(Bullet& bullet, Vec2 direction);
    virtual void SpawnVFX(Vec2 spawnPosition, Vec2 direction);

    // Null when the pool has no bullet to give, which skips that shot.
    Bullet* SpawnBullet(Vec2 position);
    // An active muzzle effect that returns by itself, or null.
    SceneObject* ShowVFX(Vec2 position);

    // Nothing without an owner.
    IWeaponTargetingStrategy::Points LookForTargets(float radius, int amount) const;
    // A fractional amount rounds up.
    bool HasShot(int index) const { return static_cast<float>(index) < Level().amount; }
    Vec2 Origin() const { return Host().Position2D(); }
    Vec2 DirectionTo(Vec2 target) const { return Normalized(target - Origin()); }
    Vec2 MuzzleToward(Vec2 direction) const { return Origin() + direction * ProjectileSpawnRadius; }

    TaskHandle _volley; // the latest

private:
    Routine AttackLoop();

    bool _isInitialized = false;
    std::unique_ptr<IWeaponTargetingStrategy> _targetingStrategy;
    Ref<IPoolController> _vfxPool;
    bool _isVFXPoolWarningSendBefore = false;
};

// The projectile weapon of one kind. Each level equips it and starts the attack afresh.
template <WeaponType Kind>
class ProjectileWeaponOf : public ProjectileWeapon {
public:
    int Upgrade() override {
        const int level = ProjectileWeapon::Upgrade();
        IsWeaponEquipped = true;
        Attack();
        return level;
    }

protected:
    void Define() override { Type = Kind; }
};

} // namespace Game
