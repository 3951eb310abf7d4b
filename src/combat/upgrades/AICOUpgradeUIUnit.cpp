/*
 * Fills a character's tab and keeps each weapon kind on one icon slot. Show binds the character
 * and then adds the icons, which are looked up through that binding. Two maps, one for weapons and
 * one for passives, remember the slot of each kind, so showing the same character again only
 * refreshes sprites.
 */
#include "combat/upgrades/AICOUpgradeUIUnit.h"

#include "combat/characters/GameCharacterData.h"
#include "combat/characters/ICharacter.h"
#include "combat/weapons/ScriptableWeaponConfig.h"
#include "combat/weapons/WeaponManager.h"
#include "combat/weapons/WeaponsHandler.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

namespace Game {
namespace {

constexpr float UnselectedAlpha = 0.7f;

} // namespace

void AICOUpgradeUIUnit::Show(ICharacter& character, int order) {
    // The companion moves up to the first tab while the player is down.
    if (Character.Get() != &character)
        DeactivateAllImages();
    // Must be set before AddIcons, which reads the equipped weapons through it.
    Character = character.AsRef();
    Order = order;
    Portrait->sprite = character.GameCharacterData()->spriteForDialogs;
    Name->SetText(character.GameCharacterData()->characterName);
    Host().SetActive(true);
    AddIcons();
}

void AICOUpgradeUIUnit::Selected(bool isSelected) {
    selectedGO->SetActive(isSelected);
    UnselectedGO->SetActive(!isSelected);
    contents->alpha = isSelected ? 1 : UnselectedAlpha;
}

void AICOUpgradeUIUnit::AddIcons() {
    for (const WeaponType kind : Character->WeaponsHandler()->GetEquippedWeapons()) {
        // An exception is logged with the kind that raised it and then passed on, so the icons
        // after it are not added.
        try {
            AddNewIcon(kind);
        } catch (const std::exception& error) {
            Console::Log(fmt::format(" --------------------- weaponType {} AddNewIcon Exception {} ----------------",
                                     EnumName(kind), error.what()));
            throw;
        }
    }
}

void AICOUpgradeUIUnit::AddNewIcon(WeaponType weaponType) {
    const WeaponManager& manager = *WeaponManager::Instance();
    const auto [data, level] = manager.GetWeaponDataWithCurrentLevel(weaponType, *Character->WeaponsHandler());
    // Levels count from 1 while the list counts from 0: level 3 reads entry 2. This check keeps
    // the index below within the list.
    if (!data || level <= 0 || level > std::ssize(data->levels))
        return;
    const bool isPassive = WeaponsHandler::IsPassiveWeapon(weaponType);
    const auto& images = isPassive ? PassiveImages : WeaponImages;
    auto& slots = isPassive ? _passiveSlotMapping : _weaponSlotMapping;
    // A new kind takes the next free slot: with two kinds mapped, the third gets slot 2. A kind
    // already mapped keeps its number, since try_emplace changes nothing then. Once all images are
    // taken, a further kind gets no slot and no icon, but mapped ones are still updated.
    if (slots.size() < images.size())
        slots.try_emplace(weaponType, static_cast<int>(slots.size()));
    if (const auto slot = slots.find(weaponType); slot != slots.end())
        images.at(slot->second)->sprite = manager.Config().GetSprite(data->levels[level - 1].sprite);
}

void AICOUpgradeUIUnit::DeactivateAllImages() {
    for (const auto* images : {&WeaponImages, &PassiveImages})
        for (Image* image : *images)
            image->sprite = {};
    // The maps go together with the pictures, so the next character's kinds are numbered from slot
    // 0 again.
    _weaponSlotMapping.clear();
    _passiveSlotMapping.clear();
}

void AICOUpgradeUIUnit::DisplayDictionaries() const {
    Console::Log(
        " ------------------------------------------ DisplayDictionaries -------------------------------------");
    Console::Log("Displaying passiveSlotMapping:");
    for (const auto& [kind, slot] : _passiveSlotMapping)
        Console::Log(fmt::format("Passive Weapon: {}, Slot: {}", EnumName(kind), slot));
    Console::Log("Displaying weaponSlotMapping:");
    for (const auto& [kind, slot] : _weaponSlotMapping)
        Console::Log(fmt::format("Weapon: {}, Slot: {}", EnumName(kind), slot));
}

} // namespace Game
