#pragma once

#include <unordered_map>

#include "core/Prelude.h"
#include "enemies/DamageType.h"
#include "platform/Forward.h"

namespace Game {

class EnemyBase;
class Weapon;
struct PooledObject;

// Whatever a weapon puts into the world to hurt with. It is pooled, carries a trigger, and hits each target that it
// overlaps at most once in HitBoxDelay.
class WeaponInstance : public Component {
public:
    Ref<Game::Weapon> Weapon;
    Ref<Game::PooledObject> PooledObject;
    bool IsUsingPierce = false, IsUsingLifespan = false, IsFromEnemy = false;
    float PierceCount = 0; // hits left
    float HitBoxDelay = 0; // seconds; 0 or less hits in every physics step

    virtual void SetWeapon(Game::Weapon& weapon);
    // Begins a life.
    virtual void Initialize(Game::Weapon& weapon, Vec2 position) = 0;

    // A false answer counts as a hit, and starts the target's cooldown.
    bool IsEnemyInHitCooldown(int id);
    void AddHitCooldownToEnemy(int id);
    // The unit vector toward the enemy, or for null along the flight.
    Vec2 CollisionDirection(const EnemyBase* enemy) const;

    // Null for an object that is placed by code alone.
    Rigidbody* Body() const;
    void SetColliderEnabled(bool enabled);

    void Awake() override;

protected:
    // False when the collider is no enemy's, or that enemy was hit too lately.
    bool TryHitEnemy(const Collider& other, DamageType damageType);
    virtual void HitEnemy(EnemyBase& enemy, DamageType damageType);
    virtual void OnHitEnemy(EnemyBase& enemy, Vec2 direction, DamageType damageType);

private:
    // From a target's id to the game time until which it is spared. It is for one life.
    std::unordered_map<int, float> _enemyHitCooldown;
    Ref<Collider> _collider;
    Ref<Rigidbody> _body;
};

} // namespace Game
