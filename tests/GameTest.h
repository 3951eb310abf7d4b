#pragma once

#include "platform/storage/TemporaryFolder.h"
#include "playtest/Session.h"
#include "support/EngineTest.h"

namespace Game {

// The whole game from a new installation, played by script lines (see `playtest --help`). Between them a test may look
// at the game and reach into it. The game starts with the first frame, so the edits below come before that.
class GameTest : public testing::Test {
protected:
    explicit GameTest(Playtest::SessionOptions options = {});

    // Throws, which fails the test, at the first line that does.
    void Play(std::string_view script);
    void Wait(float seconds) { session.Wait(seconds); }
    // False when the condition does not come true within that much engine time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 10);

    // Sets a value of the game database, such as "LevelData.0.Data", from JSON text.
    void EditDatabase(std::string_view path, std::string_view json);
    // The first stage's wave rows, as a JSON list.
    void SetWaves(std::string_view rows) { EditDatabase("LevelData.0.Data", rows); }
    void SetAttribute(std::string_view name, std::string_view value);

    // Launches into the first run, gets past the intro and the hint, and returns with the clock running.
    void StartRun();
    // A value of playtest's `state`, such as "player.kills".
    Json State(std::string_view path);

    const TemporaryFolder scratch; // the data folder is "data" in it
    ConsoleCapture console;
    Playtest::Session session;
};

} // namespace Game
