/*
 * Turns damage and heal events into floating numbers taken from one pool. The event handlers pass
 * a position and an amount to DisplayDamage or DisplayHealing, which use Strength to place the
 * amount within the style's range and derive size, and for damage also colour and drift, from it.
 * Display then hands the result to a DamageText, which gives its entry back when it has finished.
 */
#include "combat/effects/DamageDisplayManager.h"

#include "combat/characters/PlayerEvents.h"
#include "combat/characters/PlayerManager.h"
#include "combat/effects/DamageText.h"
#include "core/time/TimeService.h"
#include "enemies/EnemyBase.h"
#include "enemies/EnemyEvents.h"

namespace Game {

void DamageDisplayManager::Start() {
    // Both damage events share one handler. They are registered with this object's pointer, so
    // each line here needs its counterpart in OnDestroy.
    EnemyEvents::OnEnemyTakeDamage.Register<&DamageDisplayManager::EnemyTakeDamage>(this);
    EnemyEvents::OnEnemyBossTakeDamage.Register<&DamageDisplayManager::EnemyTakeDamage>(this);
    PlayerEvents::OnPlayerGainHealth.Register<&DamageDisplayManager::CharacterGainsHealth>(this);
}

void DamageDisplayManager::OnDestroy() {
    EnemyEvents::OnEnemyTakeDamage.Unregister<&DamageDisplayManager::EnemyTakeDamage>(this);
    EnemyEvents::OnEnemyBossTakeDamage.Unregister<&DamageDisplayManager::EnemyTakeDamage>(this);
    PlayerEvents::OnPlayerGainHealth.Unregister<&DamageDisplayManager::CharacterGainsHealth>(this);
}

void DamageDisplayManager::EnemyTakeDamage(EnemyBase& enemy, int amount, Vec3 direction) {
    DisplayDamage(enemy.Host().Position(), amount, direction);
}

void DamageDisplayManager::CharacterGainsHealth(SceneObject& character, int amount, bool showNumber) {
    if (showNumber)
        DisplayHealing(character.Position(), amount);
}

void DamageDisplayManager::DisplayDamage(Vec3 worldPosition, int amount, Vec3 direction) {
    const float strength = Strength(amount);
    const Vec3 offset = ToVec3(Random::Cosmetic().InsideUnitCircle() * style.randomOffset);
    const float momentum = Lerp(style.momentumMin, style.momentumMax, strength);
    // The drift follows the hit's direction, so a longer direction vector carries the number
    // further at the same strength.
    Display(worldPosition + offset, amount, style.gradient.Evaluate(strength),
            Lerp(style.scaleMin, style.scaleMax, strength), direction * momentum);
}

void DamageDisplayManager::DisplayHealing(Vec3 worldPosition, int amount) {
    Display(worldPosition, amount, style.healingColor, Lerp(style.scaleMin, style.scaleMax, Strength(amount)), {});
}

float DamageDisplayManager::Strength(int amount) const {
    // With a range of 10 to 110, an amount of 60 gives 0.5 and lands halfway along each style
    // span.
    return InverseLerp(style.rangeMin, style.rangeMax, static_cast<float>(amount));
}

// An empty pool shows nothing; it has said so itself.
void DamageDisplayManager::Display(Vec3 position, int amount, Color color, float size, Vec3 movement) {
    PooledObject* entry = _pool.Acquire();
    DamageText* number = entry ? entry->gameObj->Get<DamageText>() : nullptr;
    if (!number)
        return;
    // Captures the pool and the entry rather than this manager, because the call comes later, from
    // the number's own Update.
    const auto giveBack = [pool = _pool.Get(), entry] { pool->Return(entry); };
    number->Display(amount, giveBack, Services::Get<TimeService>().TimeFactor(), position, color, size, movement);
}

void DamageDisplayManager::DebugDisplayDamages() {
    const PlayerManager* player = PlayerManager::Instance();
    for (int i = 0; player && i < 100; ++i) {
        const Vec3 offset = ToVec3(Random::Cosmetic().InsideUnitCircle() * 10.0f);
        DisplayDamage(player->Transform().Position() + offset, Random::Cosmetic().Range(5, 100), offset);
    }
}

} // namespace Game
