/*
 * Finds a character's record by id or appends one without improvements, and sums or extends a
 * record's improvements, which AddEvo keeps unique by id.
 */
#include "core/save/CharacterContainer.h"

namespace Game {

int CharacterDefinition::MaxHealthBonus() const {
    int bonus = 0;
    // Each amount is rounded down before it is added, so two bonuses of 1.5 give 2, not 3.
    for (const EvoDefinition& evo : _definitions)
        if (evo.Type() == MaxHealthEvoDefinition::Uid)
            bonus += evo.AmountInt();
    return bonus;
}

bool CharacterDefinition::HasEvo(std::string_view id) const {
    return std::ranges::find(_definitions, id, &EvoDefinition::Id) != _definitions.end();
}

void CharacterDefinition::AddEvo(EvoDefinition definition) {
    // An id already held keeps its stored type and amount; the new definition is dropped.
    if (!HasEvo(definition.Id()))
        _definitions.push_back(std::move(definition));
}

CharacterDefinition* CharacterContainer::GetCurrency(std::string_view id) {
    const auto found = std::ranges::find(_definitions, id, &CharacterDefinition::Id);
    return found == _definitions.end() ? nullptr : &*found;
}

CharacterDefinition& CharacterContainer::GetOrAddCurrency(std::string_view id) {
    CharacterDefinition* found = GetCurrency(id);
    return found ? *found : _definitions.emplace_back(std::string(id));
}

} // namespace Game
