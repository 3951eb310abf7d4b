#pragma once

#include "core/Prelude.h"
#include "core/Signal.h"
#include "enemies/DamageType.h"

namespace Game {

class EnemyBase;
struct EnemyWave;

// What happens to enemies, for whoever counts, drops, splashes or sounds. Each Vec3 is the direction of the blow.
struct EnemyEvents {
    // With the amount. A killing hit raises OnEnemyDeath first.
    static inline Signal<EnemyBase&, int, Vec3> OnEnemyTakeDamage;
    static inline Signal<EnemyBase&, int, Vec3> OnEnemyBossTakeDamage;
    // With the place where it appeared.
    static inline Signal<const EnemyWave&, Vec3> OnEnemyCreated;
    // Kills only: an enemy that despawns or dies of age raises nothing.
    static inline Signal<EnemyBase&, DamageType, Vec3> OnEnemyDeath;
    static inline Signal<EnemyBase&, DamageType, Vec3> OnEnemyBossKilled;
    // The row is null when the warning announces a level-up.
    static inline Signal<const EnemyWave*> OnWarningStart;
    static inline Signal<> OnEnemyAttacks;
};

} // namespace Game
