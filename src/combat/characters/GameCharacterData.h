#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/weapons/WeaponType.h"
#include "companion/BrainData.h"
#include "core/Prelude.h"
#include "platform/Forward.h"
#include "platform/storage/JsonFields.h"

namespace Game {

NAMED_ENUM(Characters, WadeCorrigan, NellRawlins);

// One playable character; CharacterCatalog owns them all. The game database overwrites the weapons, health, speeds and
// default stage at the start of every run.
struct GameCharacterData {
    std::string name; // of the asset, for messages
    std::string id;   // its key in the database's character table
    std::string characterName;
    std::string personalityForPrompt;
    std::string voiceId; // "male" picks the man's death cry

    // Names of sprites: the portrait, the head, and the sheet with the clips idle, walk and death.
    std::string spriteForDialogs, spriteForDirectionIndicator, spriteLibraryAsset;

    std::vector<WeaponType> startWeapons;
    int health = 100;
    float speedWhenNotLeading = 0, speedWhenLeading = 0; // units a second

    // As a companion
    int defaultStage = 0;
    Vec3 startPosition{};
    Game::BrainData BrainData;
    std::shared_ptr<const AnimatorController> fsmController; // its decision states; given by the scene's builder

    JSON_FIELDS(name, id, characterName, personalityForPrompt, voiceId, spriteForDialogs, spriteForDirectionIndicator,
                spriteLibraryAsset, startWeapons, health, speedWhenNotLeading, speedWhenLeading, defaultStage,
                startPosition, BrainData)
};

} // namespace Game
