/*
 * Binds a death cry to each character and a sound to the player's experience gains. Start covers
 * the characters that the service already lists and then subscribes for later ones, so the order
 * in which characters and this component appear does not matter. Which cry a character gets is
 * settled once, at registration, from its data.
 */
#include "core/audio/PlayerAudioManager.h"

#include "combat/characters/CharacterService.h"
#include "combat/characters/GameCharacterData.h"
#include "combat/characters/PlayerEvents.h"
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
}

void PlayerAudioManager::OnDestroy() {
    PlayerEvents::OnPlayerGainExperience.Unregister<&PlayerAudioManager::OnGainExperience>(this);
    // The player's death signal outlives him; the companion's goes with her.
    PlayerEvents::OnPlayerDeath.Unregister<&PlayerAudioManager::OnMaleDeath>(this);
    // Both handlers are taken off because the voice chosen at registration is not remembered.
    PlayerEvents::OnPlayerDeath.Unregister<&PlayerAudioManager::OnFemaleDeath>(this);
}

void PlayerAudioManager::RegisterDeathSound(ICharacter& character) {
    const GameCharacterData* data = character.GameCharacterData();
    // A character without data stays silent in death.
    if (!data)
        return;
    // Every voiceId but exactly "male", an empty one included, leads to the female cry.
    if (data->voiceId == "male")
        character.OnDeath().Register<&PlayerAudioManager::OnMaleDeath>(this);
    else
        character.OnDeath().Register<&PlayerAudioManager::OnFemaleDeath>(this);
}

void PlayerAudioManager::UnregisterDeathSound(ICharacter& character) {
    character.OnDeath().Unregister<&PlayerAudioManager::OnMaleDeath>(this);
    character.OnDeath().Unregister<&PlayerAudioManager::OnFemaleDeath>(this);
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

} // namespace Game
