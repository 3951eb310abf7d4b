#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "combat/weapons/WeaponType.h"
#include "core/Prelude.h"
#include "platform/render/Sprite.h"
#include "platform/storage/JsonFields.h"

namespace Game {

struct ItemSpriteEntry {
    std::string key;   // what a level's row calls its icon
    std::string value; // the sprite's name

    JSON_FIELDS(key, value)
};

// The weapons' configuration, from content/config/weapons.json.
struct ScriptableWeaponConfig {
    std::vector<ItemSpriteEntry> weaponSpritesList;
    // Names of content files: one for notes on the weapons, which the game does not read, and the evolution
    // requirements.
    std::string weaponsJson, weaponsProbabilitiesJson;
    float BlessedSpursFadeDuration = 0; // seconds
    float BulletLifespan = 1;           // seconds; handed to the WeaponManager

    // The null sprite, with a warning, when there is none.
    Sprite GetSprite(std::string_view itemName) const;
    Sprite GetSprite(WeaponType type) const;

    JSON_FIELDS(weaponSpritesList, weaponsJson, weaponsProbabilitiesJson, BlessedSpursFadeDuration, BulletLifespan)
};

} // namespace Game
