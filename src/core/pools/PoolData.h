#pragma once

#include "core/Prelude.h"
#include "platform/scene/AssetReference.h"

namespace Game {

// ArrayBased only suits items that come back in the reverse of the order they were taken.
NAMED_ENUM(PoolType, StackBased, ArrayBased);

// The recipe of one pool: `PoolData{HitTemplate(), 64}`. With the defaults it grows as needed and never runs out.
struct PoolData {
    Platform::AssetReference<Template> AssetReference;
    int InitialElementCount = 8;
    // A take that leaves fewer ready than this adds ExtendCount items.
    int MinReadyElementCount = 1;
    int ExtendCount = 8;
    Game::PoolType PoolType = Game::PoolType::StackBased;
    // Keeps its first items and no more: a take when all are out gives nothing, and that is no fault.
    bool Bounded = false;
};

} // namespace Game
