/*
 * Starts the player's numbers afresh for a character and heals him, telling listeners and the
 * haptics only when there was room to heal.
 */
#include "combat/characters/PlayerService.h"

#include "combat/characters/GameCharacterData.h"
#include "combat/characters/HapticsService.h"
#include "combat/characters/PlayerEvents.h"
#include "combat/characters/PlayerManager.h"

namespace Game {

void PlayerService::Restart(const GameCharacterData* character) {
    Reset(character ? character->health : DefaultHealth);
}

bool PlayerService::IncreaseHealth(int amount, bool showNumber) {
    if (CurrentHealth.Value() >= MaxHealth.Value())
        return false;
    AddHealth(amount);
    // The event needs his Transform, so without a player the healing still counts but goes
    // unannounced.
    if (const PlayerManager* player = PlayerManager::Instance())
        PlayerEvents::OnPlayerGainHealth.Invoke(player->Transform(), amount, showNumber);
    HapticsService::DoHaptic(HapticPreset::Success);
    return true;
}

} // namespace Game
