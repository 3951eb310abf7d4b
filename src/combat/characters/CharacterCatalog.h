#pragma once

#include <string_view>
#include <vector>

#include "combat/characters/GameCharacterData.h"

namespace Game {

// The playable characters of content/config/characters.json. Pointers to them stay good as long as the engine.
class CharacterCatalog : public Service {
public:
    void Preprocess() override;

    // The gunslinger whom the player steers.
    GameCharacterData* Player() { return &_file.player; }
    std::vector<GameCharacterData*> Companions();

private:
    struct File {
        GameCharacterData player;
        std::vector<GameCharacterData> companions;

        JSON_FIELDS(player, companions)
    };

    File _file;
};

} // namespace Game
