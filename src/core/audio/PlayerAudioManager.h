#pragma once

#include <string>

#include "core/Prelude.h"

namespace Game {

class ICharacter;

// Gives the characters their death cries, and the player the sounds of what happens to him.
class PlayerAudioManager : public Component {
public:
    // Set by the builder
    std::string _characterMaleDeath, _characterFemaleDeath;
    std::string _experiencePickup, _levelUp, _hurt, _heal, _revive;

    void UnregisterDeathSound(ICharacter& character);

    void Start() override;
    void OnDestroy() override;

private:
    void RegisterDeathSound(ICharacter& character);
    void OnGainHealth(SceneObject& character, int amount, bool showNumber);
    void OnMaleDeath();
    void OnFemaleDeath();
    void OnGainExperience(int before);
    void OnLevelUp();
    void OnTakeDamage(int health);
    void OnRevive();
};

} // namespace Game
