#pragma once

#include "core/Prelude.h"
#include "platform/hosted/LaunchSettings.h"

namespace Game {

// The whole game on an engine of its own, with the start-up scene due in the first frame. Every launcher composes it
// through this class, and then runs the engine's frames; once a quit signal has asked for it (QuitSignals), it ends
// them and quits. Throws DataFolderInUse while another game runs with the same data folder.
class Application {
public:
    enum class Sound { Off, On };

    Application(EngineOptions options, LaunchSettings settings, Sound sound);

private:
    Engine _engine;
};

} // namespace Game
