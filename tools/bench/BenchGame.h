#pragma once

#include "platform/storage/TemporaryFolder.h"
#include "playtest/Session.h"

namespace Bench {
using namespace Game;

// The whole game from a new installation, played through playtest's driver with its console silenced. The characters
// are healed after every frame, so that a measurement never depends on the bot's luck. A process can hold one in its
// life, which is why scripts/bench starts the program once for each benchmark.
class BenchGame : public Object {
public:
    BenchGame();
    ~BenchGame() override;

    void Play(std::string_view script);
    // Launches into the first run, and returns with its clock running.
    void StartRun();
    // Throws when the game has logged an error: figures of a broken game mean nothing.
    void RequireNoErrors() const;

    int ConsoleLines() const { return _consoleLines; }
    Playtest::Session& Session() { return *_session; }

private:
    const TemporaryFolder _scratch;
    Console::Sink _terminal;
    int _consoleLines = 0;
    std::string _firstError;
    std::optional<Playtest::Session> _session;
};

} // namespace Bench
