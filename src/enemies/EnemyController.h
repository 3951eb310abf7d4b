#pragma once

#include <optional>
#include <string_view>

#include "enemies/ContactCooldowns.h"
#include "enemies/EnemyBase.h"

namespace Game {

class EnemyManager;
class TimeService;

// The regular enemy: one object of the pool "Enemy", which becomes whatever its wave row says each time that it is
// taken out. It hurts the characters that it touches, and can die of old age.
class EnemyController final : public EnemyBase {
public:
    float playerHitCooldown = 1; // seconds of game time between two hits on one character

    // Begins a life, on an active object. Health, damage and speed come scaled by the stage; `swarmDirection` is for
    // swarms. False, with an error logged, when the kind or the strategy is unknown: the object is then back in its
    // pool.
    bool InitializeEnemy(const EnemyWave& wave, EnemyType newEnemyType, int newHealth, int newDamage,
                         SceneObject* playerTransform, std::string_view attackStrategyID, Vec3 position, float speed,
                         float radius, std::optional<Vec3> swarmDirection = {});

    // The velocity that it wants, which is not always the one that the crowd lets it have.
    Vec3 Velocity() const;

    // Raises OnEnemyTakeDamage for every call, also after the death that it caused.
    void GiveDamage(int takenDamage, DamageType damageType, Vec3 direction) override;
    // Fades away without a signal, so it drops nothing and counts as no kill.
    void NaturalDeath();

    // Body mass for a row that names none.
    static float DefaultWeight(const EnemyWave& wave, EnemyType kind);

    void Awake() override;
    void FixedUpdate() override;
    void OnCollisionStay(Collider& other) override;

private:
    Ref<TimeService> _time;
    Ref<EnemyManager> _manager;
    ContactCooldowns _hitCooldown;
};

} // namespace Game
