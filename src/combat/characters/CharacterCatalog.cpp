/*
 * Loads the characters from JSON and hands out pointers into that one copy, so a change made
 * through one pointer shows through the others.
 */
#include "combat/characters/CharacterCatalog.h"

#include "platform/storage/Files.h"

namespace Game {

void CharacterCatalog::Preprocess() {
    _file = Files::LoadContent<File>("config/characters.json");
}

std::vector<GameCharacterData*> CharacterCatalog::Companions() {
    std::vector<GameCharacterData*> companions;
    // Taken by reference, since pointers to loop copies would dangle.
    for (GameCharacterData& companion : _file.companions)
        companions.push_back(&companion);
    return companions;
}

} // namespace Game
