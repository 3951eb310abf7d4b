/*
 * Plain data for a dialogue, read from JSON: a scene is an ordered list of lines, and each line
 * carries its speaker's name and icon.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/storage/JsonFields.h"

namespace Game {

struct DialogCharacterAsset {
    std::string Name;
    std::string Icon; // a sprite's name

    JSON_FIELDS(Name, Icon)
};

struct DialogLineAsset {
    DialogCharacterAsset character;
    std::string dialog;

    const std::string& CharacterName() const { return character.Name; }
    const std::string& CharacterIcon() const { return character.Icon; }
    const std::string& Dialog() const { return dialog; }

    JSON_FIELDS(character, dialog)
};

struct DialogSceneAsset {
    std::vector<DialogLineAsset> dialogs;

    // Null past the end.
    const DialogLineAsset* GetDialog(int currentIndex) const {
        // The pointer refers into the vector, so it holds only while the scene lives and its list
        // is unchanged. A negative index also gives null.
        return currentIndex >= 0 && currentIndex < std::ssize(dialogs) ? &dialogs[currentIndex] : nullptr;
    }

    JSON_FIELDS(dialogs)
};

} // namespace Game
