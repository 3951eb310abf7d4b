/*
 * Mirrors the weapon table as flat rows that can be read from JSON, with the per-level numbers
 * beside the weapon's own texts. A weapon with 8 levels takes 8 rows, which repeat its id.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/storage/JsonFields.h"

namespace Game {

// One row of the game database's weapon table: one level of one weapon. WeaponLevelData explains the numbers.
struct WeaponDataUnfolded {
    // The texts start as visible markers, so a non-empty text does not prove that the row was
    // filled.
    std::string id = "no-id";
    std::string name = "no-name";
    std::string tags = "no-tags";
    std::string llmDescription = "no-llmDescription";
    int level_level = 0;
    float level_baseDamage = 0;
    // Scale, speed, critical multiplier and extra start at 1, as in WeaponLevelData; the other
    // numbers start at 0.
    float level_scale = 1;
    float level_area = 0;
    float level_speed = 1;
    float level_amount = 0;
    float level_pierce = 0;
    float level_duration = 0;
    float level_cooldown = 0;
    float level_hitboxDelay = 0;
    float level_projectileInterval = 0;
    float level_knockback = 0;
    float level_rarity = 0;
    float level_chance = 0;
    // This belongs to the level too, although its name lacks the prefix.
    float unlockLevel = 0;
    float level_criticalMultiplier = 1;
    bool level_blockedByWalls = false;
    std::string level_sprite = "no-level_sprite";
    std::string level_description = "no-level_description";
    float level_extra = 1;
    float level_cooldownFactor = 0;
    float level_durationFactor = 0;
    float level_frequency = 0;
    float level_healingAmount = 0;
    std::string evolution = "no-evo";
    std::string targetingStrategy = "no-targeting_strategy";

    // The macro knows only the fields named here, so a new member must be added to this list as
    // well.
    JSON_FIELDS(id, name, tags, llmDescription, level_level, level_baseDamage, level_scale, level_area, level_speed,
                level_amount, level_pierce, level_duration, level_cooldown, level_hitboxDelay, level_projectileInterval,
                level_knockback, level_rarity, level_chance, unlockLevel, level_criticalMultiplier,
                level_blockedByWalls, level_sprite, level_description, level_extra, level_cooldownFactor,
                level_durationFactor, level_frequency, level_healingAmount, evolution, targetingStrategy)
};

struct WeaponDataRemoteConfig {
    std::vector<WeaponDataUnfolded> Data{};

    JSON_FIELDS(Data)
};

} // namespace Game
