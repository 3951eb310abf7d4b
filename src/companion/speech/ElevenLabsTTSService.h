#pragma once

#include <string>

#include "core/Singleton.h"
#include "platform/Forward.h"

namespace Game {

// The companion's voice. A line is named by the digest of its text and looked for among the shipped recordings, then in
// the data folder; only a new one is fetched, from the speech service or the built-in voice. One line plays at a time,
// and cuts off the one before.
class ElevenLabsTTSService : public Singleton<ElevenLabsTTSService> {
public:
    Ref<AudioSource> audioSource;
    std::string ApiUrl; // an origin; empty for the built-in voice
    std::string ApiKey, VoiceId;

    // Returns at once. Stage directions between asterisks are not spoken, nor more than the longest answer of the chat.
    void Speak(std::string_view text);

    // The whole path of the text's cache file.
    static std::string GetFileNameForText(std::string_view text);
    static std::string CreateJsonPayload(const std::string& text);

    void SendRequestToElevenLabs(const std::string& text, const std::string& audioFileName);
    void HandleHttpResponse(const std::string& audioData, bool isError, const std::string& audioFileName);
    // Stores and plays it, unless it is not playable.
    void SaveAudioClip(const std::string& audioData, const std::string& filePath);
    Routine LoadAndPlayAudio(std::string fileUrl);

private:
    struct VoiceSettings;
    struct TTSRequestData;

    void PlayFile(const std::string& path);
    void Play(std::string audioData, const std::string& fileUrl);

    TaskHandle _loading;
};

} // namespace Game
