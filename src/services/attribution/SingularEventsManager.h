#pragma once

#include "platform/hosted/AttributionClient.h"

namespace Game {

// The milestones of a new player that the install-attribution service hears of. Callers see to it that one is not sent
// twice.
class SingularEventsManager {
public:
    static void TutorialComplete() { Send("sng_tutorial_complete"); }
    static void FtuxComplete() { Send("sng_ftux_complete"); }
    static void Playtime5Min() { Send("sng_5min_complete"); }
    static void Playtime10Min() { Send("sng_10min_complete"); }
    static void Playtime15Min() { Send("sng_15min_complete"); }
    static void DefeatMiniBoss() { Send("sng_defeat_miniboss"); }
    static void ReturningDay1User() { Send("sng_d1_rr"); }

    // Counted from 1; only the first two stages are milestones.
    static void LevelComplete(int level) {
        if (level == 1 || level == 2)
            Send(level == 1 ? "sng_level1_complete" : "sng_level2_complete");
    }

private:
    static void Send(std::string_view name) { Platform::AttributionClient::Get().SendEvent(name); }
};

} // namespace Game
