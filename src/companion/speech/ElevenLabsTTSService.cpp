/*
 * Speaks a line of text, from a recording if there is one and otherwise through the speech
 * service. Speak cleans the text, derives a file name from its hash, and looks in the shipped
 * audio before the data folder. A recording found goes through PlayFile and is read a frame later;
 * a downloaded one is stored and played straight from memory. The hash is all that ties a text to
 * its recording, so a change to the cleaning steps makes existing recordings unreachable.
 */
#include "companion/speech/ElevenLabsTTSService.h"

#include "companion/chat/AnswerText.h"
#include "companion/chat/HTTPRequest.h"
#include "companion/chat/LLMRequestService.h"
#include "core/OrrowinLogger.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Text.h"
#include "platform/hosted/StandIn.h"
#include "platform/net/Md5.h"
#include "platform/net/Url.h"
#include "platform/storage/Files.h"

namespace Game {
namespace {

// PlayFile puts this in front of a path, and LoadAndPlayAudio cuts off the same length again.
constexpr std::string_view FileScheme = "file://";
// Bytes. The longest answer, spoken, takes a few hundred thousand.
constexpr std::size_t MostSpeechBytes = 16 << 20;

// Drops what stands between pairs of asterisks: "Hi *waves* you" becomes "Hi  you", with both
// spaces kept. An asterisk without a partner stays, along with the text after it.
std::string WithoutStageDirections(std::string_view text) {
    std::string spoken;
    for (size_t open = 0; (open = text.find('*')) != text.npos;) {
        const size_t close = text.find('*', open + 1);
        if (close == text.npos)
            break;
        spoken += text.substr(0, open);
        text.remove_prefix(close + 1);
    }
    return spoken.append(text);
}

// Without a slash, npos + 1 wraps to 0 and the whole path is the name.
std::string NameOf(std::string_view path) {
    return std::string(path.substr(path.rfind('/') + 1));
}

// A recording as the game opened its folders: the data folder held since launch, whatever is linked over its path
// later, or the shipped ones. The folder, and the name within it.
std::pair<Folder, std::string> Locate(std::string_view path) {
    const std::string name = NameOf(path);
    // Full paths are compared, so a file of the same name in another folder is not taken for one
    // of these.
    if (path == Files::Data().PathOf(name))
        return {Files::Data(), name};
    if (const std::string shipped = "audio/" + name; path == Files::Content().PathOf(shipped))
        return {Files::Content(), shipped};
    return {Folder(std::string(path.substr(0, path.rfind('/')))), name};
}

void LogLoadFailure(std::string_view reason) {
    OrrowinLogger::LogError(fmt::format("[Banter]<color=red>Failed to load audio clip: {}</color>", reason));
}

} // namespace

// The member names serve as the JSON keys of the request, so renaming one changes what the service
// receives.
struct ElevenLabsTTSService::VoiceSettings {
    float stability = 0.33f, similarity_boost = 0.75f, style = 0.4f;
    bool use_speaker_boost = true;

    JSON_FIELDS(stability, similarity_boost, style, use_speaker_boost)
};

struct ElevenLabsTTSService::TTSRequestData {
    std::string text;
    std::string model_id = "eleven_monolingual_v1";
    VoiceSettings voice_settings{};

    JSON_FIELDS(text, model_id, voice_settings)
};

void ElevenLabsTTSService::Speak(std::string_view text) {
    // Stage directions go first, so they do not count towards the limit: 490 units of speech with
    // 20 of directions are spoken whole.
    const std::string spoken = AnswerText::Shortened(WithoutStageDirections(text), LLMRequestService::LongestAnswer);
    // A line of nothing but directions, such as "*sighs*", ends here. The trimmed text serves this
    // test alone; the hash and the request use the untrimmed one.
    if (Trim(spoken).empty())
        return;
    const std::string path = GetFileNameForText(spoken);
    OrrowinLogger::Log("[Banter]<color=green> ElevenLabsTTSService Speak </color>");

    if (const std::string name = "audio/" + NameOf(path); Files::Content().Exists(name)) {
        const std::string shipped = Files::Content().PathOf(name);
        OrrowinLogger::Log("[Banter]<color=green>File " + shipped + " exists in streaming assets </color>");
        PlayFile(shipped);
    } else if (Files::Data().Exists(NameOf(path))) {
        OrrowinLogger::Log("[Banter]<color=#FF9900>File " + path + " exists in persistentDataPath </color>");
        PlayFile(path);
    } else {
        OrrowinLogger::Log("[Banter]<color=#FF5500>File does not exist, download it </color>");
        SendRequestToElevenLabs(spoken, path);
    }
}

// Neither voice nor model is part of the name, so a text that has a recording keeps it when
// VoiceId changes.
std::string ElevenLabsTTSService::GetFileNameForText(std::string_view text) {
    return Files::Data().PathOf(Md5(text) + ".mp3");
}

std::string ElevenLabsTTSService::CreateJsonPayload(const std::string& text) {
    return ToJsonText(TTSRequestData{.text = text});
}

void ElevenLabsTTSService::SendRequestToElevenLabs(const std::string& text, const std::string& audioFileName) {
    // VoiceId is escaped because it has to stay a single segment of the path.
    const std::string url =
        Url::Join(ApiUrl.empty() ? StandIn::SpeechOrigin : ApiUrl, "/v1/text-to-speech/" + Url::Escape(VoiceId));
    HTTPRequest::Headers headers{{"Content-Type", "application/json"}, {"Accept", "audio/mpeg"}};
    if (!ApiKey.empty())
        headers.push_back({"xi-api-key", ApiKey, /*isSecret=*/true});
    // The lambda holds its own copy of the file name, as the response comes after this call's
    // arguments may be gone.
    HTTPRequest::SendHttpRequestData(this, url, "POST", CreateJsonPayload(text), headers,
                                     [this, audioFileName](const std::string& data, bool isError, const TextCallback&) {
                                         HandleHttpResponse(data, isError, audioFileName);
                                     });
}

void ElevenLabsTTSService::HandleHttpResponse(const std::string& audioData, bool isError,
                                              const std::string& audioFileName) {
    // Nothing is stored after an error, so the next Speak of the same text sends the request
    // again.
    if (isError)
        Console::LogError("HTTP Request Error");
    else
        SaveAudioClip(audioData, audioFileName);
}

void ElevenLabsTTSService::SaveAudioClip(const std::string& audioData, const std::string& filePath) {
    try {
        // Only bytes that make a clip are written. Anything else would be found under this name by
        // every later Speak and keep the line from being requested again.
        if (AudioClip::FromBytes(audioData))
            Files::Data().Write(NameOf(filePath), audioData, Folder::Room::None); // each line is written once
    } catch (const FileError& error) {
        OrrowinLogger::LogError(error.what()); // a full disk is no reason for silence
    }
    Play(audioData, std::string(FileScheme) + filePath);
}

// The chat screen hands over its whole history in one frame. Only the last line would be heard, so only that is read.
void ElevenLabsTTSService::PlayFile(const std::string& path) {
    _loading.Stop();
    _loading = StartRoutine(LoadAndPlayAudio(std::string(FileScheme) + path));
}

Routine ElevenLabsTTSService::LoadAndPlayAudio(std::string fileUrl) {
    // This wait lets a later PlayFile in the same frame stop the routine before it reads: five
    // lines in one frame cost one read. The URL is taken by value because the routine outlives the
    // caller's string.
    co_await NextFrame();
    const auto [folder, name] = Locate(std::string_view(fileUrl).substr(FileScheme.size()));
    try {
        Play(folder.Read(name, MostSpeechBytes), fileUrl);
    } catch (const FileError& error) {
        LogLoadFailure(error.what());
    }
}

void ElevenLabsTTSService::Play(std::string audioData, const std::string& fileUrl) {
    std::shared_ptr<const AudioClip> clip = AudioClip::FromBytes(std::move(audioData));
    // On failure the audio source is left untouched, with the clip it had.
    if (!clip)
        return LogLoadFailure("not playable audio");
    audioSource->clip = std::move(clip);
    audioSource->Play();
    OrrowinLogger::Log("[Banter]<color=green> successfully played file  " + fileUrl + "  </color>");
}

} // namespace Game
