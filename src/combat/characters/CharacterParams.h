#pragma once

#include <string>
#include <vector>

#include "combat/weapons/WeaponType.h"

namespace Game {

// What the game database says about one fighting character. It is copied onto the character's asset at a run's start.
struct CharacterParams {
    std::string id{};
    std::string name{};
    float maxHealth = 0;
    float speed = 0;
    std::vector<WeaponType> weapons{}; // the ones it starts with
    int defaultStage = 0;              // index of the stage in which it is the companion
};

} // namespace Game
