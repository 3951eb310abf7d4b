#pragma once

#include "core/Prelude.h"

namespace Game {

// Samples the run at fixed level times, so that runs can be compared minute by minute: every ten seconds at first, then
// once in each interval. Times that lie before the run's start, as in a resumed run, are never sent.
class PulseSender : public Component {
public:
    float pulseInterval = 30; // seconds; only the whole part counts

    void Awake() override;

    // These two go on as long as the component does.
    Routine SendPulse(int startingTime);
    Routine SendProgressionPulse(int startingTime);
    static void TrackDesignPulse(int timer);

private:
    Routine BeginWithTheRun();
    Routine AtEachPulse(int startingTime, std::function<void(int)> send);
};

} // namespace Game
