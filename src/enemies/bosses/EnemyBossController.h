#pragma once

#include <optional>

#include "enemies/EnemyBase.h"

namespace Platform {
class SpriteRenderer;
}

namespace Game {

class EnemyBossEntity;

// A stage boss's body: its health, its touch and the death that ends the level.
class EnemyBossController : public EnemyBase {
public:
    Ref<SpriteRenderer> spriteRenderer;
    Ref<EnemyBossEntity> enemyBossEntity;

    // While it is still inactive.
    void Initialize(const EnemyWave& wave, EnemyType newEnemyType, Vec3 position, float speed, int newHealth,
                    int newDamage, float radius, SceneObject* playerTransform, std::optional<Vec3> swarmDirection = {});
};

} // namespace Game
