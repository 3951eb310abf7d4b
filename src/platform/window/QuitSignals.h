#pragma once

#include <chrono>
#include <thread>

#include "platform/scene/Module.h"

namespace Platform {

// The signals by which the system asks a program to end: SIGTERM, SIGINT (Ctrl+C), SIGHUP (its terminal was closed, or
// the session ended) and SIGQUIT (Ctrl+\). While this module lives, each of them asks the engine to quit at the next
// frame, as closing the window does, so that the launcher ends in the ordinary way and the run is stored. One that
// comes again does the same: a closed terminal may hang up on the game twice, through the system and through its
// shell. One that the game was started to ignore stays ignored: `nohup` asks that of SIGHUP, and a shell without job
// control of SIGINT and SIGQUIT for what it starts in the background. A launcher installs it once it can carry out a
// quit.
//
// A frame that never ends would never read the request, and the game would hold its data folder against every later
// launch. So when this module still lives QuitDeadline after the first signal, the quit is taken to hang, and the
// process ends as that signal does by default: its exit status names the signal. Nothing more is saved then, since the
// stuck thread may be halfway through a change, and every file on the disk is whole already.
class QuitSignals : public Module {
public:
    static constexpr std::chrono::seconds QuitDeadline{5};

    QuitSignals();
    // Puts back what was there before. A handler still running on another thread may finish meanwhile, safely.
    ~QuitSignals() override;
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    void OnFrame(FramePhase phase) override;

    // The last of these signals since the module was made, or 0. Any thread may ask.
    int Received() const;

private:
    std::jthread _watchdog; // asleep until the first signal
};

} // namespace Platform
