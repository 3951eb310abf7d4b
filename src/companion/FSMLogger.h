#pragma once

#include "core/Singleton.h"

namespace Game {

// The on-screen log of the companion's decisions.
class FSMLogger : public Singleton<FSMLogger> {
public:
    bool active = false;
};

} // namespace Game
