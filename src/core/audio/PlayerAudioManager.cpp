#include "core/audio/PlayerAudioManager.h"

#include "combat/characters/CharacterService.h"
#include "combat/characters/GameCharacterData.h"
#include "combat/characters/PlayerEvents.h"
#include "combat/characters/PlayerManager.h"
#include "platform/audio/AudioService.h"

namespace Game {

namespace {

void Play(const std::string& sound) {
    Engine::Get<AudioService>().Play(sound);
}

} // namespace

void PlayerAudioManager::Start() {
    auto& characters = Services::Get<CharacterService>();
    for (ICharacter* character : characters.Characters)
        RegisterDeathSound(*character);
    characters.OnCharacterAdded.Subscribe(this, &PlayerAudioManager::RegisterDeathSound);

    PlayerEvents::OnPlayerGainExperience.Register<&PlayerAudioManager::OnGainExperience>(this);
    PlayerEvents::OnPlayerTakeDamage.Register<&PlayerAudioManager::OnTakeDamage>(this);
    PlayerEvents::OnPlayerGainHealth.Register<&PlayerAudioManager::OnGainHealth>(this);
    PlayerEvents::OnPlayerRevive.Register<&PlayerAudioManager::OnRevive>(this);
    PlayerManager::PreLevelUp.Register<&PlayerAudioManager::OnLevelUp>(this);
}

void PlayerAudioManager::OnDestroy() {
    PlayerEvents::OnPlayerGainExperience.Unregister<&PlayerAudioManager::OnGainExperience>(this);
    PlayerEvents::OnPlayerTakeDamage.Unregister<&PlayerAudioManager::OnTakeDamage>(this);
    PlayerEvents::OnPlayerGainHealth.Unregister<&PlayerAudioManager::OnGainHealth>(this);
    PlayerEvents::OnPlayerRevive.Unregister<&PlayerAudioManager::OnRevive>(this);
    PlayerManager::PreLevelUp.Unregister<&PlayerAudioManager::OnLevelUp>(this);
    // The player's death signal outlives him; the companion's goes with her.
    PlayerEvents::OnPlayerDeath.Unregister<&PlayerAudioManager::OnMaleDeath>(this);
    PlayerEvents::OnPlayerDeath.Unregister<&PlayerAudioManager::OnFemaleDeath>(this);
}

void PlayerAudioManager::RegisterDeathSound(ICharacter& character) {
    const GameCharacterData* data = character.GameCharacterData();
    if (!data)
        return;
    if (data->voiceId == "male")
        character.OnDeath().Register<&PlayerAudioManager::OnMaleDeath>(this);
    else
        character.OnDeath().Register<&PlayerAudioManager::OnFemaleDeath>(this);
}

void PlayerAudioManager::UnregisterDeathSound(ICharacter& character) {
    character.OnDeath().Unregister<&PlayerAudioManager::OnMaleDeath>(this);
    character.OnDeath().Unregister<&PlayerAudioManager::OnFemaleDeath>(this);
}

void PlayerAudioManager::OnGainHealth(SceneObject&, int, bool showNumber) {
    if (showNumber)
        Play(_heal);
}

void PlayerAudioManager::OnMaleDeath() {
    Play(_characterMaleDeath);
}

void PlayerAudioManager::OnFemaleDeath() {
    Play(_characterFemaleDeath);
}

void PlayerAudioManager::OnGainExperience(int) {
    Play(_experiencePickup);
}

void PlayerAudioManager::OnLevelUp() {
    Play(_levelUp);
}

void PlayerAudioManager::OnTakeDamage(int health) {
    if (health > 0)
        Play(_hurt);
}

void PlayerAudioManager::OnRevive() {
    Play(_revive);
}

} // namespace Game
