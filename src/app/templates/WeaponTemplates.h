#pragma once

#include <vector>

#include "core/Prelude.h"

namespace Game {

class WeaponsHandler;
struct PoolData;

// Gives a character its WeaponsHandler, and below it one weapon of every kind that can be won.
WeaponsHandler& AddWeapons(SceneObject& character);
// Gives a boss its WeaponsHandler with the hostile SacredBoomStick and FlameTorch.
WeaponsHandler& AddBossWeapons(SceneObject& boss);

// A pool for each kind that puts something into the world, and those of the bottles' flames.
std::vector<PoolData> WeaponPools();

} // namespace Game
