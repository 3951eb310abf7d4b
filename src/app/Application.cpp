#include "app/Application.h"

#include "app/scenes/Scenes.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioService.h"
#include "platform/hosted/LocalVoice.h"
#include "platform/hosted/OutsideWorld.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneLoader.h"
#include "platform/storage/Files.h"
#include "services/account/AccountService.h"

namespace Game {

Application::Application(EngineOptions options, LaunchSettings settings, Sound sound) : _engine(std::move(options)) {
    InstallOutsideWorld(std::move(settings));
    Engine::Install<AudioService>(Files::Content().PathOf("audio"),
                                  sound == Sound::On ? OpenAudioDevice() : std::make_unique<AudioDevice>());
    Engine::Get<LocalVoice>().isRepeatable = sound == Sound::Off;
    Engine::Get<Input>();
    Engine::Get<Renderer>();

    SceneLoader& scenes = Engine::Get<SceneLoader>();
    scenes.Register("InitScene", BuildInitScene);
    scenes.Register("MainMenu", BuildMainMenuScene);
    scenes.Register("GameScene", BuildGameScene);
    scenes.LoadAsync("InitScene").Then(&scenes, AccountService::AutoInit);
}

} // namespace Game
