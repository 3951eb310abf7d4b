#pragma once

#include <optional>
#include <string>

#include "core/Prelude.h"

namespace Game {

// The first step of start-up that talks to the back end: brings the remote configuration up to date.
class FirebaseInitializer : public Component {
public:
    // The latest published version of the game; nothing when the back end cannot be used or never answered.
    static Task<std::optional<std::string>> InitializeFirebaseAsync();

    // The delay, in seconds of engine time, follows every failed attempt.
    static Task<std::optional<std::string>> FetchLatestVersionWithRetriesAsync(int maxAttempts, float delay);
};

} // namespace Game
