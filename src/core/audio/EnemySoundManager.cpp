/*
 * Answers enemy events with sounds for as long as the component lives. Start binds the handlers to
 * this object and OnDestroy takes the same ones off again. The two lists must stay in step: a
 * handler left behind would be called on a destroyed component.
 */
#include "core/audio/EnemySoundManager.h"

#include "enemies/EnemyBase.h"
#include "enemies/EnemyEvents.h"
#include "platform/audio/AudioService.h"

namespace Game {

void EnemySoundManager::Start() {
    EnemyEvents::OnEnemyTakeDamage.Register<&EnemySoundManager::OnHit>(this);
    EnemyEvents::OnEnemyBossTakeDamage.Register<&EnemySoundManager::OnHit>(this);
    EnemyEvents::OnEnemyDeath.Register<&EnemySoundManager::OnDeath>(this);
    EnemyEvents::OnEnemyBossKilled.Register<&EnemySoundManager::OnBossKilled>(this);
    EnemyEvents::OnEnemyAttacks.Register<&EnemySoundManager::OnAttack>(this);
}

void EnemySoundManager::OnDestroy() {
    EnemyEvents::OnEnemyTakeDamage.Unregister<&EnemySoundManager::OnHit>(this);
    EnemyEvents::OnEnemyBossTakeDamage.Unregister<&EnemySoundManager::OnHit>(this);
    EnemyEvents::OnEnemyDeath.Unregister<&EnemySoundManager::OnDeath>(this);
    EnemyEvents::OnEnemyBossKilled.Unregister<&EnemySoundManager::OnBossKilled>(this);
    EnemyEvents::OnEnemyAttacks.Unregister<&EnemySoundManager::OnAttack>(this);
}

// Serves ordinary enemies and bosses alike, so a boss has no hit sound of its own.
void EnemySoundManager::OnHit(EnemyBase&, int, Vec3) {
    Engine::Get<AudioService>().Play(_audioEnemyHit);
}

void EnemySoundManager::OnDeath(EnemyBase&, DamageType, Vec3) {
    Engine::Get<AudioService>().Play(_audioEnemyDies);
}

void EnemySoundManager::OnBossKilled(EnemyBase& boss, DamageType, Vec3) {
    // Only Boss_Bull has its own death sound; any other boss dies with that of an ordinary enemy.
    Engine::Get<AudioService>().Play(boss.enemyType == EnemyType::Boss_Bull ? _audioBullDeath : _audioEnemyDies);
}

void EnemySoundManager::OnAttack() {
    Engine::Get<AudioService>().Play(_audioEnemyAttack);
}

} // namespace Game
