#pragma once

#include "core/Prelude.h"
#include "platform/scene/AssetReference.h"

namespace Game {

// ArrayBased only suits items that come back in the reverse of the order they were taken.
NAMED_ENUM(PoolType, StackBased, ArrayBased);

// The recipe of one pool: `PoolData{HitTemplate(), 64}`. With the defaults it grows as needed and never runs out; a
// stack-based one with MinReadyElementCount and ExtendCount 0 keeps its first items and no more.
struct PoolData {
    Platform::AssetReference<Template> AssetReference;
    int InitialElementCount = 8;
    // A take that leaves fewer ready than this adds ExtendCount items.
    int MinReadyElementCount = 1;
    int ExtendCount = 8;
    Game::PoolType PoolType = Game::PoolType::StackBased;
};

} // namespace Game
