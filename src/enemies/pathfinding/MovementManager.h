#pragma once

#include "core/Singleton.h"

namespace Game {

// Answers the path requests of enemies and the companion.
class MovementManager : public Singleton<MovementManager> {
public:
    void ResetWalkability();
};

} // namespace Game
