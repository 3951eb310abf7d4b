#pragma once

#include <functional>

namespace Game {

// The check for a network that stands between start-up and the first scene change.
struct ConnectionManager {
    // A check has found the network; it is not asked for again in this launch.
    static inline bool InternetCheckDone = false;

    // Without a network it shows the no-internet panel, whose button runs `reconnect` and rests a moment after each
    // check.
    static bool CheckInternetConnection(std::function<void()> continueLocal, std::function<void()> reconnect,
                                        bool& isLocalDataExists);
};

} // namespace Game
