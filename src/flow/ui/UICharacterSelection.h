#pragma once

#include "core/Prelude.h"
#include "platform/Forward.h"
#include "platform/render/Sprite.h"
#include <array>

namespace Game {

// A picker whose arrows go round the two heroes.
class UICharacterSelection : public Component {
public:
    static constexpr int CharacterCount = 2;

    Ref<Image> _spriteLibrary; // plays the chosen hero's sheet
    Ref<TextLabel> _characterName;
    std::array<Sprite, CharacterCount> _characterAssets; // in the order of Characters

    int SelectedCharacterIndex() const { return _selectedCharacterIndex; }
    // Past either end it comes round to the other.
    void SetSelectedCharacterIndex(int index);
    void OnClick_CharacterSelectionArrow(bool isRight);

    void OnEnable() override { ShowSelection(); }

private:
    void ShowSelection();

    int _selectedCharacterIndex = 0;
};

} // namespace Game
