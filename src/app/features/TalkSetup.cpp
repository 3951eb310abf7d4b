#include "app/features/TalkSetup.h"

#include "app/screens/ChatScreen.h"
#include "app/screens/LastWordsScreen.h"
#include "app/screens/TickerScreen.h"
#include "companion/banter/AICOScriptedComments.h"
#include "companion/banter/BanterManager.h"
#include "companion/banter/RepeatedLLMRequester.h"
#include "companion/speech/ElevenLabsTTSService.h"
#include "companion/tracking/DataTrackerService.h"
#include "companion/tracking/RunMoment.h"
#include "platform/audio/AudioSource.h"
#include "platform/hosted/Device.h"
#include "platform/hosted/ScriptedChat.h"
#include "platform/storage/Files.h"

namespace Game {
namespace {

// What the built-in chat knows beside a request, so that its answers fit the run: his figures and where the run
// stands. A real service is told only what the request says.
void TellTheScriptedChatOfTheRun() {
    auto words = Files::TryLoadContent<RunMoment::Words>("text/run-moments.json").value_or(RunMoment::Words{});
    Engine::Get<ScriptedChat>().situation = [words] {
        std::string situation;
        try {
            situation = Services::Get<DataTrackerService>().TrackPlayerValues() + ' ';
        } catch (const std::exception&) {
            // the attribute with his figures is missing; the run's moment still helps
        }
        return situation + RunMoment::Now().Describe(words);
    };
}

} // namespace

void AddTalk(SceneObject& root) {
    SceneObject& banter = root.CreateChild("Banter");
    banter.Add<BanterManager>();
    banter.Add<RepeatedLLMRequester>();
    banter.Add<AICOScriptedComments>();

    const LaunchSettings& settings = Device::Get().settings;
    if (settings.ChatUrl.empty())
        TellTheScriptedChatOfTheRun();
    auto& voice = root.CreateChild("Voice").Add<ElevenLabsTTSService>();
    voice.audioSource = voice.Host().Add<AudioSource>();
    voice.ApiUrl = settings.SpeechUrl;
    voice.ApiKey = settings.SpeechKey;
    voice.VoiceId = settings.SpeechVoice;

    BuildTickerScreen(root);
    BuildChatScreen(root);
    BuildLastWordsScreens(root);
}

} // namespace Game
