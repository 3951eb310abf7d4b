#pragma once

#include <map>
#include <string>
#include <vector>

#include "combat/weapons/WeaponType.h"

namespace Game {

// The balance of one level of one weapon. Times are seconds of game time. Passive items reuse some of the fields.
struct WeaponLevelData {
    int level = 0;
    float baseDamage = 0;
    float scale = 1; // size of what the weapon spawns
    float area = 0;
    float speed = 1;  // a bullet flies three units a second for each
    float amount = 0; // shots in a volley
    float pierce = 0; // hits that a bullet lasts
    float duration = 0;
    float cooldown = 0;           // between volleys
    float hitboxDelay = 0;        // before one object hits the same target again
    float projectileInterval = 0; // between the shots of a volley
    float knockback = 0;
    float rarity = 0;      // weight in the upgrade draw
    float chance = 0;      // of a critical hit, 0 to 1
    float unlockLevel = 0; // character level from which this level is offered
    float criticalMultiplier = 1;
    float extra = 1; // each weapon gives it a meaning of its own
    bool blockedByWalls = false;
    std::string sprite{};      // key of the icon in the weapons configuration
    std::string description{}; // the card's text
    float cooldownFactor = 0;
    float durationFactor = 0;
    float frequency = 0; // period of healing
    float healingAmount = 0;
};

// One weapon with all its levels: `levels[k - 1]` serves level k. It belongs to the run's GameDataInstance, so a
// pointer to it is good for the whole run.
struct WeaponData {
    std::string id{};
    std::string name{};
    std::string tags{};
    std::string llmDescription{};
    std::vector<WeaponLevelData> levels{};
    std::string evolution{};
    std::string targetingStrategy{};
};

// A kind without rows in the game database has no entry.
using WeaponDataMap = std::map<WeaponType, WeaponData>;

struct WeaponInfo {
    WeaponType Type{};
    int CurrentLevel = 0;
    WeaponStatus Status = WeaponStatus::Inactive;
    const WeaponData* Data = nullptr;
};

struct WeaponsContainer {
    std::vector<WeaponData> weapons{};
};

} // namespace Game
