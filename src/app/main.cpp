/*
 * Reads the command line and either plays or prints. Without arguments Play composes the
 * application and runs its frames until the loop returns. Failures arrive here as exceptions and
 * become a message and exit code 1; a wrong option gives 2.
 */
#include <cstdio>
#include <random>

#include "app/Application.h"
#include "platform/hosted/DataFolderLock.h"
#include "platform/hosted/Device.h"
#include "platform/storage/Files.h"
#include "platform/window/MainLoop.h"
#include "platform/window/MessageBox.h"

namespace Game {
namespace {

constexpr std::string_view Help = R"(usage: cindervale [--help | --version]

Cindervale: walk, and let the guns do the talking.
Drag with the mouse, or use the arrow keys or WASD. F1 opens the debug options.

Settings, as environment variables:
)";

// From content/text/already-running.json.
struct AlreadyRunningWords {
    // This title stands when the file cannot be loaded.
    std::string title = "Cindervale is already running";
    std::string text;
    JSON_FIELDS(title, text)
};

// In the console, and in a window of its own: a game started from the desktop has no console to look at.
void SayAlreadyRunning(const DataFolderInUse& refusal) {
    AlreadyRunningWords words;
    try {
        words = Files::LoadContent<AlreadyRunningWords>("text/already-running.json");
        // The pattern comes from a file, so it is checked only now; a bad one throws.
        words.text = fmt::format(fmt::runtime(words.text), refusal.Folder());
    } catch (const std::exception&) {
        // If only the formatting failed, the loaded title is kept and just the text is replaced.
        words.text = refusal.what();
    }
    fmt::print(stderr, "cindervale: {}\n", words.text);
    ShowMessageBox(words.title, words.text);
}

void Play() {
    // Made before the window, so it is destroyed after it.
    const Application application({.seed = std::random_device()(), .wallClock = std::chrono::system_clock::now},
                                  LaunchSettings::FromEnvironment(), Application::Sound::On);
    Window window({.title = "Cindervale", .icon = "ui/AppIcon"});
    RunMainLoop(window);
}

} // namespace
} // namespace Game

int main(int argc, char** argv) {
    using namespace Game;
    // With two or more arguments this stays empty, so "--help extra" ends as an unknown option.
    const std::string_view option = argc == 2 ? argv[1] : "";
    try {
        if (argc == 1) {
            Play();
        } else if (option == "--help") {
            fmt::print("{}{}", Help, LaunchSettings::Describe());
        } else if (option == "--version") {
            fmt::print("Cindervale {}\n", Device::ApplicationVersion());
        } else {
            fmt::print(stderr, "cindervale: unknown option; see --help\n");
            return 2;
        }
    } catch (const DataFolderInUse& refusal) {
        // This handler has to stay ahead of the general one, which would print the error without
        // opening a window.
        SayAlreadyRunning(refusal);
        return 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "cindervale: {}\n", error.what());
        return 1;
    }
}
