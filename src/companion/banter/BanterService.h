#pragma once

#include <string>

#include "core/Prelude.h"

namespace Game {

// The one entry to the companion's remarks.
class BanterService : public Service {
public:
    // Does nothing while the run's rules allow no banter.
    void DisplayBanter(float duration, const std::string& message, bool useLanguageModel);
};

} // namespace Game
