#pragma once

#include <string>

#include "core/Prelude.h"

namespace Game {

// The one entry to the companion's remarks. It outlives the runs, so it asks the current scene for its requester each
// time.
class BanterService : public Service {
public:
    // Shows the message for that many seconds or, with the language model, a comment on the message and the player's
    // situation. Does nothing while the run's rules allow no banter.
    void DisplayBanter(float duration, const std::string& message, bool useLanguageModel);

    // The last generated line of this run.
    std::string ResponseText() const;
};

} // namespace Game
