/*
 * Steps through the heroes by index and redraws the portrait and name from it.
 */
#include "flow/ui/UICharacterSelection.h"

#include "combat/characters/GameCharacterData.h"
#include "core/helpers/Extension.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

namespace Game {

void UICharacterSelection::SetSelectedCharacterIndex(int index) {
    // The remainder of a negative number is negative in C++, hence the second round: -1 gives (-1
    // + 2) % 2 = 1, and 2 gives 0.
    _selectedCharacterIndex = (index % CharacterCount + CharacterCount) % CharacterCount;
}

void UICharacterSelection::OnClick_CharacterSelectionArrow(bool isRight) {
    SetSelectedCharacterIndex(_selectedCharacterIndex + (isRight ? 1 : -1));
    ShowSelection();
}

void UICharacterSelection::ShowSelection() {
    _spriteLibrary->sprite = _characterAssets[_selectedCharacterIndex];
    _spriteLibrary->Play("idle");
    _characterName->SetText(Extension::ToSpacedString(static_cast<Characters>(_selectedCharacterIndex)));
}

} // namespace Game
