#pragma once

#include "core/Singleton.h"

namespace Game {

struct CharacterParams;
struct GameCharacterData;

// Applies the database's rows to the characters, and brings the stage's companion into the run.
class CompanionManager : public Singleton<CompanionManager> {
public:
    int NumActiveAICOs = 1; // slots that the companion picker shows

    void SetupCharacter(const CharacterParams& params);
    void InitializeCharacterWithParams(GameCharacterData& data);
    void Initialize();
};

} // namespace Game
