#pragma once

#include "core/Prelude.h"
#include "platform/input/Input.h"

namespace Game {

// Builds a touch that no finger made, for tests. Every field starts at zero and is set in place.
struct TouchCreator {
    Touch touch;

    Touch Create() const { return touch; }
};

} // namespace Game
