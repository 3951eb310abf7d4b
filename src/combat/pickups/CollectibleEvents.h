#pragma once

#include "combat/pickups/CollectibleType.h"
#include "core/Prelude.h"

namespace Game {

struct CollectibleEvents {
    // With its value, just before it is credited.
    static inline Event<CollectibleType, int> OnCollectiblePickup;
};

} // namespace Game
