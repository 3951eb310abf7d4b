#pragma once

#include <vector>

#include "combat/characters/ICharacter.h"
#include "platform/base/FastArray.h"

namespace Game {

struct CharacterBattleGameData;

// The characters of the current run. Each adds itself when it is created and removes itself when it is destroyed, so
// the registry is empty between runs.
class CharacterService : public Service {
public:
    // Whom the companion follows.
    Ref<ICharacter> LeadCharacter;
    // In the order added: the player, then the companion.
    FastArray<ICharacter*> Characters{8};
    Event<ICharacter&> OnCharacterAdded, OnCharacterRemoved;

    // Puts every registered character at its plain maximum health. The registry is empty when it is made.
    void Preprocess() override;
    void AddCharacter(ICharacter& character, bool isLead);
    void RemoveCharacter(ICharacter& character);
    // Counts from 0 and goes on over all the runs of one launch.
    int GetNextCharacterId() { return ++_createdCharacterCount; }

    // These two give null when nobody matches.
    ICharacter* GetCharacterById(int id) const;
    ICharacter* FirstActiveCharacter() const;
    bool IsCharacterCountHigherThanZero() const { return !Characters.IsEmpty(); }
    // Waits for the first character when there is none yet.
    Task<ICharacter*> GetRandomCharacter();
    FastArray<ICharacter*> GetAliveCharacters() const;
    // Throws when the registry is empty.
    Vec3 GetMainCharacterPos() const { return Characters[0]->Transform().Position(); }

    void Revive();

    // The characters' part of a stored run. Records are matched by position, since ids differ from run to run.
    std::vector<CharacterBattleGameData> GetCharacterData() const;
    void SetCharacterData(const std::vector<CharacterBattleGameData>& records);

private:
    int _createdCharacterCount = -1;
};

} // namespace Game
