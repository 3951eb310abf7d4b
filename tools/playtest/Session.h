#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "app/Application.h"
#include "platform/storage/JsonDocument.h"
#include "playtest/Disk.h"

namespace Playtest {
using namespace Game;

struct Career;

// A command that could not be carried out.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct SessionOptions {
    std::uint64_t seed = 1;
    int width = 540, height = 960;
    LaunchSettings settings;
    // A folder of the caller's that outlives the session. It holds the data folder, unless the settings name one,
    // and the edited copies of the back end and the configuration.
    std::string scratchFolder;
    // Heard through the sound device that SDL opens (SDL_AUDIODRIVER=disk records it); frames then keep to real time,
    // as the device plays the mix at its own pace.
    Application::Sound sound = Application::Sound::Off;
};

// One launch of the whole game, without window and, unless asked, without loudspeaker, in frames of 1/60 s. It starts
// with the first frame that is run, so the network and the back end can be set up before.
class Session {
public:
    static constexpr float FrameTime = 1.0f / 60;

    explicit Session(SessionOptions options);
    ~Session();

    void RunFrame();
    void Wait(float seconds);
    // Throws Failure, naming what was awaited, when the condition stays false for that many seconds.
    void Until(const std::function<bool()>& condition, float seconds, std::string_view what);

    // Whether a console line since the previous match contains the text.
    bool FindInLog(std::string_view text);
    // Error lines since the launch.
    int ErrorCount() const { return Console::ErrorCount() - _errorsBefore; }
    // Those of them that do not contain the text.
    int ErrorCountBesides(std::string_view text) const;
    // The console's line about the first exception that ended a callback; empty while there has been none.
    const std::string& FirstException() const { return _firstException; }
    std::uint64_t Seed() const { return _options.seed; }

    void SetNetwork(bool isReachable);
    void SetDisk(DiskCondition condition) { Playtest::SetDisk(DataFolder(), condition); }
    // Changes a value in a copy of the back end, as its operator would. The first edit must come before the launch.
    void EditBackend(std::string_view file, std::string_view path, Json value);
    // The same for a file of content/config, so that a script need not depend on the shipped prices.
    void EditConfig(std::string_view file, std::string_view path, Json value);

    // Prepares the save. It must come before the launch.
    void SetCareer(const Career& career);

    // Starts the game now, if no frame has yet.
    Engine& Launch();
    // Ends the application in the ordinary way.
    void Quit();
    // The same, but as a player does who closes the window: the quit is asked for, and the frame ends first. Nothing
    // can start the game again in this process.
    void Close();
    // Whether the game was closed, by the script or by a quit signal; then nothing can start it again.
    bool IsClosed() const { return _isClosed; }
    // Ends the process at once, as a flat battery would.
    [[noreturn]] void Kill();
    // Sticks in the middle of the next frame for good, as a game caught in a loop does: only a signal or the system
    // ends the process then.
    [[noreturn]] void Hang();

    Event<> OnFrameEnd;
    Event<> OnBeforeKill;

private:
    std::string EditedBackend() const { return _options.scratchFolder + "/backend"; }
    std::string EditedContent() const { return _options.scratchFolder + "/content"; }
    std::string DataFolder() const;
    void KeepToRealTime();

    SessionOptions _options;
    bool _isReachable = true;
    bool _isClosed = false;
    const int _errorsBefore = Console::ErrorCount();
    Console::Sink _nextSink;
    std::deque<std::string> _unmatchedLines;
    size_t _searchedLines = 0; // of the unmatched ones, for _searchedText
    std::string _searchedText;
    std::string _firstException;
    std::map<std::string, int, std::less<>> _errorLines; // how often each has come
    std::chrono::steady_clock::time_point _frameEnd;
    std::optional<Application> _application;
};

} // namespace Playtest
