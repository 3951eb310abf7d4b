/*
 * Makes the run's weapon data and evolution rules available, then lets waiting weapons and
 * characters proceed. Initialize points at the game data, reads the requirements, raises the event
 * on which weapons load and register, and sets the ready flag last. Queries about data and
 * evolutions then read these two stores, while those about a fighter's levels go through its
 * WeaponsHandler. Start weapons asked for too early are put off by a routine that polls the flag
 * once a frame.
 */
#include "combat/weapons/WeaponManager.h"

#include "combat/characters/GameCharacterData.h"
#include "combat/characters/ICharacter.h"
#include "combat/weapons/ScriptableWeaponConfig.h"
#include "combat/weapons/Weapon.h"
#include "combat/weapons/WeaponEvents.h"
#include "combat/weapons/WeaponExtension.h"
#include "combat/weapons/WeaponsHandler.h"
#include "core/OrrowinLogger.h"
#include "core/assets/ConfigMap.h"
#include "data/GameDataManager.h"
#include "platform/storage/Files.h"

namespace Game {
namespace {

std::vector<WeaponType> KindsOf(const std::vector<std::string>& ids) {
    std::vector<WeaponType> kinds;
    for (const std::string& id : ids) {
        const std::optional<WeaponType> kind = WeaponExtension::GetWeaponType(id);
        if (!kind)
            OrrowinLogger::LogError("Critical Error!!!: Weapon type " + id +
                                    " not found in WeaponExtension, this can broke the evolution requirements");
        // An unknown id keeps its place as UnknownKind, so the list stays as long as the
        // document's and the requirement does not silently become easier.
        kinds.push_back(kind.value_or(ItemWeapon::UnknownKind));
    }
    return kinds;
}

bool Contains(const std::vector<WeaponType>& kinds, WeaponType kind) {
    return std::ranges::find(kinds, kind) != kinds.end();
}

} // namespace

void WeaponManager::Initialize() {
    // The map must be set before the event below, because the weapons that it wakes call
    // GetWeaponData at once.
    weaponDataMap = &GameDataManager::Instance()->GameDataInstance().WeaponDataMap;
    BulletLifespan = Config().BulletLifespan;
    LoadEvolutionRequirements();
    WeaponEvents::OnWeaponManagerReady.Invoke();
    // Set after the event, so a request for start weapons made while it is raised waits until the
    // weapons have registered.
    IsWeaponManagerReady = true;
}

const ScriptableWeaponConfig& WeaponManager::Config() const {
    // The static default outlives the call, so the returned reference stays good when no
    // configuration is set.
    static const ScriptableWeaponConfig none;
    return ConfigMap::weaponConfig ? *ConfigMap::weaponConfig : none;
}

void WeaponManager::LoadEvolutionRequirements() {
    try {
        // Reading and parsing finish before SetEvolutionRequirements clears the list, so a
        // runtime_error from either leaves the earlier requirements in place.
        SetEvolutionRequirements(FromJsonText<ItemList>(Files::Content().Read(Config().weaponsProbabilitiesJson)));
    } catch (const std::runtime_error& error) {
        OrrowinLogger::LogError("Failed to load items file from Resources.");
        OrrowinLogger::Log(error.what());
    }
}

void WeaponManager::SetEvolutionRequirements(const ItemList& document) {
    evolutionRequirements.clear();
    for (const Item& item : document.items) {
        const std::optional<WeaponType> type = WeaponExtension::GetWeaponType(item.name);
        if (!type)
            continue;
        ItemWeapon requirement{*type, KindsOf(item.requiresMax), KindsOf(item.requiresAny)};
        if (!FindRequirement(*type))
            evolutionRequirements.push_back(std::move(requirement));
    }
}

const WeaponData* WeaponManager::GetWeaponData(WeaponType type) const {
    if (weaponDataMap && weaponDataMap->contains(type))
        return &weaponDataMap->at(type);
    OrrowinLogger::LogWarning(fmt::format("Weapon with id {} not found in weaponDataMap", EnumName(type)));
    return nullptr;
}

std::pair<const WeaponData*, int> WeaponManager::GetWeaponDataWithCurrentLevel(WeaponType type,
                                                                               const WeaponsHandler& handler) const {
    if (const Weapon* weapon = handler.FindWeapon(type))
        return {weapon->Data, weapon->CurrentLevel};
    return {nullptr, -1};
}

const ItemWeapon* WeaponManager::FindRequirement(WeaponType evolvedKind) const {
    const auto found = std::ranges::find(evolutionRequirements, evolvedKind, &ItemWeapon::type);
    // Points into the vector, so the result must not be kept across another
    // SetEvolutionRequirements.
    return found != evolutionRequirements.end() ? &*found : nullptr;
}

std::vector<WeaponType> WeaponManager::GetBaseWeapons(WeaponType evolvedKind) const {
    const ItemWeapon* requirement = FindRequirement(evolvedKind);
    // Only requiresMax counts: kinds in requiresAny help to unlock the evolution but are not
    // retired by it. The empty list for other kinds is what makes CanUpgradeWeapon ask for a free
    // slot.
    return requirement ? requirement->requiresMax : std::vector<WeaponType>();
}

bool WeaponManager::IsWeaponHaveEvo(WeaponType type, const WeaponData*& evoData, const ItemWeapon*& evoItem) const {
    const auto found = std::ranges::find_if(evolutionRequirements, [type](const ItemWeapon& requirement) {
        return Contains(requirement.requiresMax, type) || Contains(requirement.requiresAny, type);
    });
    evoItem = found != evolutionRequirements.end() ? &*found : nullptr;
    // Both outputs are overwritten even when nothing is found. The data can be null although the
    // function returns true, namely when the evolved kind has no rows.
    evoData = evoItem ? GetWeaponData(evoItem->type) : nullptr;
    return evoItem != nullptr;
}

bool WeaponManager::IsWeaponMaxedOut(WeaponType type, const WeaponsHandler& handler) const {
    const Weapon* weapon = handler.FindWeapon(type);
    // With 8 rows, levels 7 and 8 give true and level 6 gives false.
    return weapon && weapon->CurrentLevel >= weapon->MaxLevel() - 1;
}

void WeaponManager::EquipStartWeapons(ICharacter* character) {
    if (!character)
        return OrrowinLogger::LogWarning("Character is null while equipping start weapons");
    if (!IsWeaponManagerReady) {
        StartRoutine(EquipWhenReady(character->AsRef()));
        return;
    }
    const GameCharacterData* data = character->GameCharacterData();
    if (!data)
        return OrrowinLogger::LogWarning(
            fmt::format("Character null is null are you missing a character data {}?", character->Transform().name));

    for (const WeaponType type : data->startWeapons) {
        // Upgrade is called directly, without the handler's slot check or its OnWeaponUpgraded
        // event. It finds its row through the Data that the weapon took when it loaded. A kind
        // listed twice gains two levels, and a missing one is logged without stopping the loop.
        Weapon* weapon = character->WeaponsHandler() ? character->WeaponsHandler()->FindWeapon(type) : nullptr;
        if (weapon)
            Guarded(typeid(*weapon), [weapon] { weapon->Upgrade(); });
        else
            OrrowinLogger::LogError(fmt::format("Error while equipping start weapon {} for character {}: {}",
                                                EnumName(type), data->name, "it carries no weapon of that kind"));
    }
}

// The Ref is taken by value because the routine outlives its caller, and a reference parameter
// could dangle after the first wait.
Routine WeaponManager::EquipWhenReady(Ref<ICharacter> character) {
    while (!IsWeaponManagerReady)
        co_await NextFrame();
    // Goes through the whole method again, this time past the ready check; a null character ends
    // there with a warning.
    EquipStartWeapons(character);
}

} // namespace Game
