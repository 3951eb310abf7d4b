#pragma once

#include <vector>

#include "core/pools/PoolData.h"

namespace Game {

// A pool for each kind of thing that can lie on the ground.
std::vector<PoolData> PickupPools();

} // namespace Game
