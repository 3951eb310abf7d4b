/*
 * Runs a whole game session in a scratch folder for tests, turning script lines, database edits
 * and state queries into calls on that session.
 */
#include "GameTest.h"

#include "playtest/JsonPath.h"
#include "playtest/Script.h"
#include "playtest/StateReport.h"

namespace Game {
namespace {

Playtest::SessionOptions In(const Folder& scratch, Playtest::SessionOptions options) {
    options.scratchFolder = scratch.Root();
    return options;
}

} // namespace

// Members are built in the order of their declaration, so the scratch folder exists before the
// session that is pointed at it.
GameTest::GameTest(Playtest::SessionOptions options) : session(In(scratch, std::move(options))) {}

void GameTest::Play(std::string_view script) {
    const std::vector<Playtest::Script> launches = Playtest::Script::Read(script);
    if (launches.size() > 1)
        throw std::logic_error("A relaunch needs a new process: write a script under tests/play");
    launches.front().Play(session);
}

// Only the session's own failure becomes false; other exceptions still fail the test.
bool GameTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    try {
        session.Until(condition, seconds, "the condition");
        return true;
    } catch (const Playtest::Failure&) {
        return false;
    }
}

void GameTest::EditDatabase(std::string_view path, std::string_view json) {
    session.EditBackend("GameData/cindervale.json", path, Json::Parse(json));
}

void GameTest::SetAttribute(std::string_view name, std::string_view value) {
    // Dump puts the value in quotes and escapes it, so it reaches the script as a JSON string.
    Play(fmt::format("attribute {} {}", name, Json(value).Dump()));
}

void GameTest::StartRun() {
    Play("until scene GameScene\nbot 0.1");
}

Json GameTest::State(std::string_view path) {
    return Playtest::ValueAt(Playtest::StateReport(session), path);
}

} // namespace Game
