#pragma once

#include <vector>

#include "core/pools/PoolData.h"

namespace Game {

// The one object that every regular enemy is made of.
Template EnemyTemplate();
std::vector<PoolData> EnemyPools();

} // namespace Game
