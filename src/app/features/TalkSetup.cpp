#include "app/features/TalkSetup.h"

#include "app/screens/ChatScreen.h"
#include "app/screens/LastWordsScreen.h"
#include "app/screens/TickerScreen.h"
#include "companion/banter/AICOScriptedComments.h"
#include "companion/banter/BanterManager.h"
#include "companion/banter/RepeatedLLMRequester.h"
#include "companion/speech/ElevenLabsTTSService.h"
#include "platform/audio/AudioSource.h"
#include "platform/hosted/Device.h"

namespace Game {

void AddTalk(SceneObject& root) {
    SceneObject& banter = root.CreateChild("Banter");
    banter.Add<BanterManager>();
    banter.Add<RepeatedLLMRequester>();
    banter.Add<AICOScriptedComments>();

    const LaunchSettings& settings = Device::Get().settings;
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
