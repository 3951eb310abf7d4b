#pragma once

#include <functional>

#include "combat/pickups/CollectibleType.h"
#include "core/Prelude.h"
#include "enemies/DamageType.h"
#include "enemies/EnemyType.h"

namespace Game {

class EnemyBrains;
class EnemyMovement;
class EnemyVisuals;
class IPoolController;
class PoolItem;
class SpriteFlash;
struct EnemyWave;

// What pooled enemies and bosses share: health, contact damage, and the rules for being hurt, for dying and for leaving
// without dying. It sits on the object that carries the enemy's collider.
class EnemyBase : public Component {
public:
    // Whichever of these a template leaves empty is looked up at Awake. A boss has none of the first four.
    Ref<EnemyVisuals> enemyVisuals;
    Ref<EnemyMovement> enemyMovement;
    Ref<EnemyBrains> enemyBrains;
    Ref<PoolItem> poolItem;
    Ref<SpriteFlash> spriteFlash;
    Ref<Collider> myCollider2D;

    // Hands the object back to its pool. The spawner sets it for each life, and it is used up by its one call.
    std::function<void()> PooledObjectDestroySignal;

    EnemyType enemyType = EnemyType::None;
    GemDropRateType dropRateType = GemDropRateType::Value;
    bool IsDead = false;
    int startHealth = 0; // bosses only
    int id = 0;          // differs from life to life
    int health = 0;
    int damage = 0; // of one touch

    int ID() const { return id; }
    int Health() const { return health; }
    int Damage() const { return damage; }
    Vec3 Pos() const { return Host().Position(); }
    // The row that it was made from; an empty row before its first life.
    const EnemyWave& Wave() const;
    IPoolController* Pool() const;

    virtual void ChangeHealth(int increment);
    // `direction` is the way the blow travels; a killing one throws the body along it.
    virtual void GiveDamage(int takenDamage, DamageType damageType, Vec3 direction);
    virtual void KillEnemy(DamageType damageType, Vec3 direction);
    // Leaves at once: no signal, so no drop and no kill.
    virtual void Despawn();
    // Knock-back; the heavier the enemy, the less it yields.
    void Push(Vec2 force);

    void Awake() override;

protected:
    // The row must outlast this life.
    void SetWave(const EnemyWave& wave) { _wave = &wave; }
    // Stops being a target and an obstacle.
    void LeaveTheFight();
    // Shows the death, then returns to the pool.
    void FadeAway();
    void ReturnToPool();

private:
    friend class EnemyRegistry;

    const EnemyWave* _wave = nullptr;
    int _placeInRegistry = -1;
    bool _isCountedElite = false;
};

} // namespace Game
