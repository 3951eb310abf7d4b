/*
 * On each enabling, finds the first party member that has character data and is not the lead, and
 * copies its sprites and name to the parts that are set. If there is none, the parts keep what
 * they had.
 */
#include "companion/chat/CompanionLikeness.h"

#include "combat/characters/CharacterService.h"
#include "combat/characters/GameCharacterData.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

namespace Game {

void CompanionLikeness::OnEnable() {
    const CharacterService& party = Services::Get<CharacterService>();
    for (ICharacter* character : party.Characters) {
        const GameCharacterData* data = character->GameCharacterData();
        if (!data || character == party.LeadCharacter.Get())
            continue;
        if (portrait)
            portrait->sprite = Sprite(data->spriteForDialogs);
        if (head)
            head->sprite = Sprite(data->spriteForDirectionIndicator);
        if (name)
            name->SetText(data->characterName);
        return;
    }
}

} // namespace Game
