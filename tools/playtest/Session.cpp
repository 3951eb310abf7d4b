/*
 * Owns one run of the game and moves it on frame by frame. Launch builds the application on first
 * need, from the options and any edited copies of the back end and configuration; acts that need
 * the game go through it. Waiting comes down to RunFrame, which also paces the run and notices
 * quit signals. Meanwhile the console sink gathers the lines that FindInLog, ErrorCountBesides and
 * the exception check draw on. Once _isClosed is set, Launch throws, so a closed session stays
 * closed.
 */
#include "playtest/Session.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <thread>

#include "platform/base/Text.h"
#include "platform/hosted/Device.h"
#include "platform/net/Http.h"
#include "platform/render/Screen.h"
#include "platform/scene/FrameEvents.h"
#include "platform/storage/Files.h"
#include "platform/window/QuitSignals.h"
#include "playtest/Career.h"
#include "playtest/JsonPath.h"
#include "playtest/Output.h"

namespace Playtest {
namespace fs = std::filesystem;

namespace {

// A path that leads nowhere throws before the write, which leaves the file as it was.
void EditDocument(const Folder& folder, std::string_view file, std::string_view path, Json value) {
    Json document = Json::Parse(folder.Read(file));
    SetValueAt(document, path, std::move(value));
    folder.Write(file, document.Dump());
}

} // namespace

Session::Session(SessionOptions options) : _options(std::move(options)) {
    // The sink holds `this` and passes each line on to the sink it replaced, so the session must
    // stay in place until its destructor puts that one back.
    _nextSink = Console::SetSink([this](LogLevel level, std::string_view line) {
        constexpr size_t MostLinesKept = 20000;
        if (_unmatchedLines.size() == MostLinesKept) {
            _unmatchedLines.pop_front();
            // Dropping the front line shifts the rest down by one, and the search position with
            // them: 500 becomes 499, while 0 stays.
            _searchedLines -= _searchedLines > 0;
        }
        _unmatchedLines.emplace_back(line);
        if (level == LogLevel::Error && _firstException.empty() && line.starts_with("Exception in "))
            _firstException = line;
        if (level == LogLevel::Error)
            ++_errorLines[std::string(line)];
        _nextSink(level, line);
    });
}

Session::~Session() {
    // The application goes first, so that what it logs on its way out still finds the sink and the
    // members it fills.
    _application.reset();
    Console::SetSink(_nextSink);
}

std::string Session::DataFolder() const {
    const std::string& named = _options.settings.DataFolder;
    return named.empty() ? _options.scratchFolder + "/data" : named;
}

void Session::SetCareer(const Career& career) {
    if (_application)
        throw Failure("the career must come before the game starts");
    career.WriteTo(DataFolder());
}

Engine& Session::Launch() {
    if (_isClosed)
        throw Failure("the game has been closed; only a relaunch starts it again");
    if (!_application) {
        LaunchSettings settings = _options.settings;
        settings.DataFolder = DataFolder();
        // An edited copy, where there is one, takes the place of the folder named in the options.
        if (fs::exists(EditedBackend()))
            settings.Backend = EditedBackend();
        if (fs::exists(EditedContent()))
            settings.ContentFolder = EditedContent();
        Screen::Resize(_options.width, _options.height);
        _application.emplace(EngineOptions{.seed = _options.seed}, settings, _options.sound);
        // SetNetwork may have been called before the launch, when it could only store the wish.
        Http::Get().SetReachable(_isReachable);
        Device::Get().idSeed = _options.seed;
    }
    return Engine::Current();
}

void Session::RunFrame() {
    Launch().RunFrame(FrameTime);
    // Ahead of the signal check, so that listeners get the last frame too.
    OnFrameEnd.Invoke();
    // As the game's own loop: the frame in which a signal asked for the quit ends, and then the application.
    if (const int signal = Engine::Get<QuitSignals>().Received()) {
        Quit();
        _isClosed = true;
        throw Failure(fmt::format("the game quit on SIG{}", sigabbrev_np(signal)));
    }
    KeepToRealTime();
}

void Session::KeepToRealTime() {
    // In whole ticks: a float cannot hold a frame on top of the machine's uptime.
    constexpr auto frame = std::chrono::round<std::chrono::nanoseconds>(std::chrono::duration<float>(FrameTime));
    // Real time matters only to open requests and to sound; other frames run as fast as they can.
    // If the moment has already passed, the sleep returns at once.
    if (Http::Get().HasOpenRequests() || _options.sound == Application::Sound::On)
        std::this_thread::sleep_until(_frameEnd + frame);
    // Taken from the clock and not from the planned moment, so a slow frame is not made up for by
    // hurrying later ones.
    _frameEnd = std::chrono::steady_clock::now();
}

void Session::Wait(float seconds) {
    Launch();
    for (int frames = RoundToInt(seconds / FrameTime); frames > 0; --frames)
        RunFrame();
}

void Session::Until(const std::function<bool()>& condition, float seconds, std::string_view what) {
    Launch();
    // The condition is tested before the first frame and once more after the last, so a wait of 0
    // seconds still succeeds if it already holds.
    for (int frames = RoundToInt(seconds / FrameTime); !condition(); --frames) {
        if (frames <= 0)
            throw Failure(fmt::format("waited {} s in vain for {}", seconds, what));
        RunFrame();
    }
}

int Session::ErrorCountBesides(std::string_view text) const {
    int count = 0;
    // Repeats count: with "A" logged three times and "B" twice, leaving out "A" gives 2.
    for (const auto& [line, times] : _errorLines)
        count += Contains(line, text) ? 0 : times;
    return count;
}

bool Session::FindInLog(std::string_view text) {
    // Asking for the same text again resumes where the last search ended, so polling in every
    // frame reads only the new lines. Another text starts from the front.
    if (text != _searchedText) {
        _searchedText = text;
        _searchedLines = 0;
    }
    while (_searchedLines < _unmatchedLines.size()) {
        if (Contains(_unmatchedLines[_searchedLines++], text)) {
            // A match uses up its own line and those before it: a hit on the fifth line removes
            // five. The next search can then find only what was logged later.
            _unmatchedLines.erase(_unmatchedLines.begin(), _unmatchedLines.begin() + std::exchange(_searchedLines, 0));
            return true;
        }
    }
    return false;
}

void Session::SetNetwork(bool isReachable) {
    _isReachable = isReachable;
    if (_application)
        Http::Get().SetReachable(isReachable);
}

void Session::EditBackend(std::string_view file, std::string_view path, Json value) {
    // The first change makes the copy, which Launch must find in order to use it. Later changes
    // may come while the game runs on that copy.
    if (!fs::exists(EditedBackend())) {
        if (_application)
            throw Failure("the first change to the back end must come before the game starts");
        const std::string& named = _options.settings.Backend;
        fs::copy(named.empty() ? Files::Content().PathOf("backend") : named, EditedBackend(),
                 fs::copy_options::recursive);
    }
    EditDocument(Folder(EditedBackend()), file, path, std::move(value));
}

void Session::EditConfig(std::string_view file, std::string_view path, Json value) {
    const fs::path config = fs::path(EditedContent()) / "config";
    if (!fs::exists(config)) {
        if (_application)
            throw Failure("the first change to the configuration must come before the game starts");
        // The folder must exist before the copy and the links can be put into it.
        fs::create_directories(EditedContent());
        fs::copy(Files::Content().PathOf("config"), config, fs::copy_options::recursive);
        // Only the configuration is copied; the rest of the content is linked to. The targets are
        // made absolute because a relative one would be resolved from the link's own folder.
        for (const fs::path& part : fs::directory_iterator(Files::Content().Root()))
            if (part.filename() != "config")
                fs::create_symlink(fs::absolute(part), EditedContent() / part.filename());
    }
    EditDocument(Folder(config.string()), file, path, std::move(value));
}

void Session::Quit() {
    // Does not set _isClosed; RunFrame and Close do that after calling it.
    if (_application)
        Engine::Current().Quit();
    _application.reset();
}

void Session::Close() {
    Launch().RequestQuit(); // what the window does with its close button's event
    // The request needs a frame in which the game can respond before the application is taken
    // down.
    RunFrame();
    Quit();
    _isClosed = true;
}

void Session::Hang() {
    // Must outlive the subscription, which it does as this function never returns normally.
    const Object owner;
    Launch();
    Services::Get<FrameEvents>().OnUpdate.Subscribe(owner, [] {
        // Volatile, so that the compiler has to keep reading the flag and cannot drop the endless
        // loop.
        for (volatile bool isStuck = true; isStuck;) {
        }
    });
    for (;;)
        RunFrame();
}

void Session::Kill() {
    OnBeforeKill.Invoke();
    // _Exit runs no destructors or exit handlers and need not flush, so this is done by hand. It
    // comes after OnBeforeKill, whose listeners may still print.
    std::fflush(stdout);
    // A flat battery ends the game, not the check: what it printed must have been written whole.
    if (const std::optional<std::string> cause = LostOutput()) {
        const OwnFileWrites own;
        std::fprintf(stderr, "playtest: standard output could not be written: %s\n", cause->c_str());
        std::_Exit(1);
    }
    std::_Exit(0);
}

} // namespace Playtest
