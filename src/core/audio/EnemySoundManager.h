#pragma once

#include <string>

#include "core/Prelude.h"
#include "enemies/DamageType.h"

namespace Game {

class EnemyBase;

// Plays the sounds of enemies that are hit, strike and die. The audio service thins them out in a crowd.
class EnemySoundManager : public Component {
public:
    std::string _audioEnemyHit, _audioEnemyAttack, _audioEnemyDies, _audioBullDeath; // set by the builder

    void Start() override;
    void OnDestroy() override;

private:
    void OnHit(EnemyBase& enemy, int damage, Vec3 direction);
    void OnDeath(EnemyBase& enemy, DamageType type, Vec3 direction);
    void OnBossKilled(EnemyBase& boss, DamageType type, Vec3 direction);
    void OnAttack();
};

} // namespace Game
