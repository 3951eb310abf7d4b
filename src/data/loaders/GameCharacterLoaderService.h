#pragma once

#include <functional>
#include <string_view>

#include "combat/characters/CharacterParams.h"
#include "core/Prelude.h"

namespace Game {

struct CharacterDataRoot;

// Turns character rows into CharacterParams. In every source, a bad row is logged and ends the reading.
class GameCharacterLoaderService : public Service {
public:
    // Hands each row of the game database's sheet to the receiver, whose refusal (an exception) counts as a bad row.
    // Throws for a sheet without rows.
    void LoadedDataToCharacterParams(const CharacterDataRoot& root,
                                     const std::function<void(const CharacterParams&)>& setupCharacter) const;

    // The alternate sources, which fill the two records below.
    void ParseJSONToCharacterParams(std::string_view json);
    void ParseCsvToCharacterParams(std::string_view csvData);
    Task<> LoadCharacterParamsAsync();

    CharacterParams PlayerParams;
    CharacterParams AICOParams;
};

} // namespace Game
