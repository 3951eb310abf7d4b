#pragma once

#include <string>

#include "core/Prelude.h"
#include "core/Signal.h"

namespace Game {

// The moments of a run that several features care about.
struct GameEvents {
    // The loading overlay lets play begin.
    static inline Event<> OnGameStart;
    // An event wave begins, with its description, and ends, with an empty text.
    static inline Signal<const std::string&> OnGameEventStart, OnGameEventEnd;
    static inline Signal<> OnGamePaused;
};

} // namespace Game
