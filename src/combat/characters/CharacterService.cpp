/*
 * Keeps the list of fighters, announces arrivals and departures, answers lookups by scanning the
 * list, and turns the fighters into stored records and back. The list holds plain pointers, so a
 * character has to be removed before it is destroyed.
 */
#include "combat/characters/CharacterService.h"

#include "core/save/BattleGameData.h"

namespace Game {

void CharacterService::Preprocess() {
    for (ICharacter* character : Characters)
        character->SetMaxHealthMultiplier(1);
}

void CharacterService::AddCharacter(ICharacter& character, bool isLead) {
    // The lead and the list are both up to date before the event, so a listener can already find
    // the newcomer through the service.
    if (isLead)
        LeadCharacter = character.AsRef();
    Characters.Add(&character);
    OnCharacterAdded.Invoke(character);
}

void CharacterService::RemoveCharacter(ICharacter& character) {
    Characters.Remove(&character);
    OnCharacterRemoved.Invoke(character);
}

ICharacter* CharacterService::GetCharacterById(int id) const {
    const auto found = std::ranges::find(Characters, id, &ICharacter::Id);
    return found == Characters.end() ? nullptr : *found;
}

ICharacter* CharacterService::FirstActiveCharacter() const {
    const auto found = std::ranges::find_if(Characters, &ICharacter::IsActive);
    return found == Characters.end() ? nullptr : *found;
}

Task<ICharacter*> CharacterService::GetRandomCharacter() {
    // Looks again once a frame and reads the count only after the wait. While the registry stays
    // empty, the task does not finish.
    while (!IsCharacterCountHigherThanZero())
        co_await NextFrame();
    co_return Characters[Random::Range(0, Characters.Count())];
}

// Goes by health above 0, whereas FirstActiveCharacter asks IsActive.
FastArray<ICharacter*> CharacterService::GetAliveCharacters() const {
    FastArray<ICharacter*> alive(Characters.Capacity());
    for (ICharacter* character : Characters)
        if (character->CurrentHealth().Value() > 0)
            alive.Add(character);
    return alive;
}

void CharacterService::Revive() {
    for (ICharacter* character : Characters)
        character->Revive();
}

std::vector<CharacterBattleGameData> CharacterService::GetCharacterData() const {
    std::vector<CharacterBattleGameData> records;
    for (ICharacter* character : Characters)
        records.push_back({.Id = character->Id(),
                           .Position = character->Transform().Position(),
                           .Health = character->CurrentHealth().Value(),
                           .MaxHealth = character->MaxHealth().Value(),
                           .IsDead = !character->IsActive(),
                           .WeaponsData = character->GetWeaponUpgradeData()});
    return records;
}

void CharacterService::SetCharacterData(const std::vector<CharacterBattleGameData>& records) {
    // Stops at the shorter list: with two characters and one record, the second character is left
    // as it is.
    for (int i = 0; i < Characters.Count() && i < std::ssize(records); ++i) {
        ICharacter& character = *Characters[i];
        const CharacterBattleGameData& record = records[i];
        // The maximum goes in before the health, because a health bar that hears of the new health
        // divides it by the maximum at that moment.
        character.MaxHealth().Set(record.MaxHealth);
        character.CurrentHealth().Set(record.Health);
        character.Transform().SetPosition(record.Position);
        character.SetWeaponUpgradeData(record.WeaponsData);
        // A fallen character is restored by a blow of its full maximum, after its weapons and
        // position are in place.
        if (record.IsDead || record.Health <= 0)
            character.TakeDamage(record.MaxHealth);
    }
}

} // namespace Game
