// The player's health, death and revival.
#include "combat/characters/GameCharacterData.h"
#include "combat/characters/HapticsService.h"
#include "combat/characters/PlayerEvents.h"
#include "combat/characters/PlayerManager.h"
#include "combat/characters/PlayerService.h"
#include "combat/effects/SpriteFlash.h"
#include "core/OrrowinLogger.h"
#include "flow/GameProgression.h"
#include "platform/audio/AudioService.h"

namespace Game {

Observable<int>& PlayerManager::CurrentHealth() {
    return Services::Get<PlayerService>().CurrentHealth;
}

Observable<int>& PlayerManager::MaxHealth() {
    return Services::Get<PlayerService>().MaxHealth;
}

Signal<>& PlayerManager::OnDeath() {
    return PlayerEvents::OnPlayerDeath;
}

Signal<>& PlayerManager::OnRevive() {
    return PlayerEvents::OnPlayerRevive;
}

// The spire's health is added before the multiplier applies: 100 from the character, 20 from the
// spire and a multiplier of 1.5 give 180.
int PlayerManager::MaxHealthCalculation() const {
    const float base = static_cast<float>(_gameCharacterData->health) + static_cast<float>(SpireHealth());
    return ToInt(_stats.MaxHealthMultiplier.Value() * base);
}

// Raising the maximum also heals by the difference: at 70 of 100, a new maximum of 120 leaves him
// at 90 of 120. The old maximum must be read first, and the new one stored before IncreaseHealth,
// which caps at MaxHealth.
void PlayerManager::SetMaxHealthMultiplier(float multiplier) {
    const int oldMax = MaxHealth().Value();
    MaxHealthMultiplier().Set(multiplier);
    const int newMax = MaxHealthCalculation();
    MaxHealth().Set(newMax);
    MaxHealthChanged().Invoke(static_cast<float>(newMax));
    IncreaseHealth(newMax - oldMax, /*showNumber=*/false);
    OrrowinLogger::Log(fmt::format("MultiplyMaxHealth {}", newMax));
}

void PlayerManager::IncreaseHealth(int amount, bool showNumber) {
    // The companion may still find health for him, but only a revive gets him up.
    if (!_isDying)
        Services::Get<PlayerService>().IncreaseHealth(amount, showNumber);
}

void PlayerManager::TakeDamage(int damage) {
    if (_isDying)
        return;
    Observable<int>& health = CurrentHealth();
    // Health is not held at zero: a hit of 8 on 5 leaves -3, and listeners are told -3.
    health.Set(ToInt(static_cast<double>(health.Value()) - damage));
    PlayerEvents::OnPlayerTakeDamage.Invoke(health.Value());
    // A killing blow skips the flash and the medium haptic, because KillPlayer hides the flashing
    // sprite and plays a haptic of its own.
    if (health.Value() <= 0) {
        KillPlayer();
        return;
    }
    _spriteFlash->Flash();
    HapticsService::DoHaptic(HapticPreset::MediumImpact);
}

void PlayerManager::KillPlayer() {
    Engine::Get<AudioService>().Play(_playerDeathSound);
    // Comes before OnDeath, so that listeners who ask PlayerIsDeath already hear yes and further
    // damage is ignored.
    SetDying(true);
    OnDeath().Invoke();
    HapticsService::DoHaptic(HapticPreset::Failure);
    GameProgression::Instance()->OnRequestRevive();
}

void PlayerManager::Revive() {
    SetDying(false);
    // Set directly, so that he gets full health however far below zero he fell. OnRevive follows,
    // and its listeners find him up and healed.
    CurrentHealth().Set(MaxHealth().Value());
    OnRevive().Invoke();
}

// The flag makes AddXp, TakeDamage and IncreaseHealth refuse, and stops the walk in
// PlayerMoveController. The living sprite and the death object swap places with it, so one of the
// two is switched on at a time.
void PlayerManager::SetDying(bool isDying) {
    _isDying = isDying;
    _spriteFlash->Host().SetActive(!isDying);
    _deathObject->SetActive(isDying);
}

} // namespace Game
