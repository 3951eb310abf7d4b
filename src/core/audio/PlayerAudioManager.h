#pragma once

#include <string>

#include "core/Prelude.h"

namespace Game {

class ICharacter;

// Gives the characters their death cries, and the player's experience its sound.
class PlayerAudioManager : public Component {
public:
    // Set by the builder
    std::string _characterMaleDeath, _characterFemaleDeath;
    std::string _experiencePickup;

    void UnregisterDeathSound(ICharacter& character);

    void Start() override;
    void OnDestroy() override;

private:
    void RegisterDeathSound(ICharacter& character);
    void OnMaleDeath();
    void OnFemaleDeath();
    void OnGainExperience(int before);
};

} // namespace Game
