#pragma once

#include <optional>

#include "enemies/ContactCooldowns.h"
#include "enemies/EnemyBase.h"
#include "platform/Forward.h"

namespace Game {

class EnemyBossEntity;
class SpecialAttacksHandler;
class WeaponsHandler;

// A stage boss's body: its health, its touch and the death that ends the level. It is not pooled, and its corpse stays
// until the scene ends.
class EnemyBossController : public EnemyBase {
public:
    // Set by the builder
    Ref<SpriteRenderer> spriteRenderer;
    Ref<WeaponsHandler> weaponsHandlerHandler;
    Ref<SpecialAttacksHandler> specialAttacksHandler;
    Ref<Image> healthBar, healthHitEffect;
    Ref<EnemyBossEntity> enemyBossEntity;
    Ref<Animator> visualAnimator;
    float playerHitCooldown = 1; // seconds of game time

    // While it is still inactive.
    void Initialize(const EnemyWave& wave, EnemyType newEnemyType, Vec3 position, float speed, int newHealth,
                    int newDamage, float radius, SceneObject* playerTransform, std::optional<Vec3> swarmDirection = {});

    void ChangeHealth(int increment) override;
    void GiveDamage(int takenDamage, DamageType damageType, Vec3 direction) override;
    void KillEnemy(DamageType damageType, Vec3 direction) override;

    void OnCollisionStay(Collider& other) override;

private:
    void FlashHealthBar();
    Task<> DeathThroes();

    ContactCooldowns _hitCooldown;
};

} // namespace Game
