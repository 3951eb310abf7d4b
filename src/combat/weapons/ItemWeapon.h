#pragma once

#include <string>
#include <vector>

#include "combat/weapons/WeaponType.h"
#include "platform/storage/JsonFields.h"

namespace Game {

// What an evolved kind asks of a character.
struct ItemWeapon {
    // Stands for a name that is no weapon's. Nobody owns it, so a requirement that holds it is never met.
    static constexpr auto UnknownKind = static_cast<WeaponType>(-1);

    WeaponType type{};
    std::vector<WeaponType> requiresMax{}; // all at their last level; the evolution retires them
    std::vector<WeaponType> requiresAny{}; // all at any level; they stay in use
};

// The same as it is written down, with ids for kinds.
struct Item {
    std::string name{};
    std::vector<std::string> requiresMax{}, requiresAny{};

    JSON_FIELDS(name, requiresMax, requiresAny)
};

struct ItemList {
    std::vector<Item> items{};

    JSON_FIELDS(items)
};

} // namespace Game
