/*
 * Brings the game up in one constructor. The engine member exists before the body runs, and the
 * body then installs services on it, registers a builder for each scene by name and asks for the
 * first scene. The content check comes before audio and scenes, so a missing file ends the start
 * with an exception before either is set up.
 */
#include "app/Application.h"

#include "app/scenes/Scenes.h"
#include "app/ui/SideBars.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioService.h"
#include "platform/base/Text.h"
#include "platform/hosted/LocalVoice.h"
#include "platform/hosted/OutsideWorld.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneLoader.h"
#include "platform/storage/Files.h"
#include "platform/window/QuitSignals.h"
#include "services/account/AccountService.h"

namespace Game {
namespace {

// One line now, in place of a half-built scene later.
void CheckRequiredContent() {
    const Folder& content = Files::Content();
    const std::string names = content.Read("required.txt");
    // Trimming takes off a final newline, which could otherwise count as one more, empty name.
    for (const std::string& name : Split(Trim(names), '\n'))
        if (!content.Exists(name))
            throw FileError(content.PathOf(name) + " is missing; the game cannot start without it");
}

} // namespace

Application::Application(EngineOptions options, LaunchSettings settings, Sound sound) : _engine(std::move(options)) {
    InstallOutsideWorld(std::move(settings));
    Engine::Install<QuitSignals>();
    CheckRequiredContent();
    Engine::Install<AudioService>(Files::Content().PathOf("audio"),
                                  sound == Sound::On ? OpenAudioDevice() : std::make_unique<AudioDevice>());
    Engine::Get<LocalVoice>().isRepeatable = sound == Sound::Off;
    // Only the calls matter here, not their results: these are asked for before a scene is.
    Engine::Get<Input>();
    Engine::Get<Renderer>();
    Services::Get<SideBars>();

    SceneLoader& scenes = Engine::Get<SceneLoader>();
    scenes.Register("InitScene", BuildInitScene);
    scenes.Register("MainMenu", BuildMainMenuScene);
    scenes.Register("GameScene", BuildGameScene);
    scenes.LoadAsync("InitScene").Then(&scenes, AccountService::AutoInit);
}

} // namespace Game
