#pragma once

#include "platform/scene/Module.h"

namespace Platform {

// The signals by which the system asks a program to end: SIGTERM, SIGINT (Ctrl+C), SIGHUP (its terminal was closed, or
// the session ended) and SIGQUIT (Ctrl+\). While this module lives, each of them asks the engine to quit at the next
// frame, as closing the window does, so that the launcher ends in the ordinary way and the run is stored. One that
// comes again does the same: a closed terminal may hang up on the game twice, through the system and through its
// shell. One that the game was started to ignore stays ignored: `nohup` asks that of SIGHUP, and a shell without job
// control of SIGINT and SIGQUIT for what it starts in the background. A launcher installs it once it can carry out a
// quit.
class QuitSignals : public Module {
public:
    QuitSignals();
    ~QuitSignals() override; // puts back what was there before
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    void OnFrame(FramePhase phase) override;

    // The last of these signals since the module was made, or 0.
    int Received() const;
};

} // namespace Platform
