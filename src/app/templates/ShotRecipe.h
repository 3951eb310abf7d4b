#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "combat/effects/VFXType.h"
#include "combat/weapons/WeaponType.h"
#include "core/Prelude.h"
#include "platform/render/ParticleSettings.h"

namespace Game {

// The band that a shot draws behind it.
struct ShotStreak {
    Color color;
    float width = 0;
    float seconds = 0;

    JSON_FIELDS(color, width, seconds)
};

// How the objects of one weapon look and sound. Lengths are world units at a level scale of 1.
struct ShotRecipe {
    std::string sound;
    int poolSize = 0;

    std::string sprite;
    float spriteScale = 1;
    float radius = 0; // of the part that hurts
    float spin = 0;   // degrees a second, for what orbits
    std::optional<ParticleSettings> particles;
    std::optional<ShotStreak> streak;

    // Bottles
    std::string puddle;

    // In a boss's hands
    std::string hostileSound;

    JSON_FIELDS(sound, poolSize, sprite, spriteScale, radius, spin, particles, streak, puddle, hostileSound)
};

// One of the fires that a bottle leaves.
struct FlameRecipe {
    int poolSize = 0;
    ParticleSettings fire;

    JSON_FIELDS(poolSize, fire)
};

// content/config/shots.json, read once in a launch.
struct ShotRecipes {
    std::map<WeaponType, ShotRecipe> shots;
    std::map<VFXType, FlameRecipe> flames;

    JSON_FIELDS(shots, flames)

    static const ShotRecipes& Get();
};

} // namespace Game
