#include "platform/hosted/LocalVoice.h"

#include "platform/async/WorkerPool.h"
#include "platform/hosted/RunProgram.h"
#include "platform/storage/Files.h"
#include "platform/window/QuitSignals.h"

namespace Platform {
namespace {

constexpr float RepeatableDelay = 1; // seconds of engine time

struct VoiceTuning {
    std::string voice = "en-us+f3";
    int wordsPerMinute = 170;
    int pitch = 50;      // 0 to 99
    int amplitude = 100; // 0 to 200

    JSON_FIELDS(voice, wordsPerMinute, pitch, amplitude)
};

// The text goes in through standard input, where it cannot be taken for an option. A quit stops both programs: a line
// that nobody will hear must not hold up the end of the game.
std::string Synthesize(const std::string& text, const VoiceTuning& tuning, const std::stop_token& stop) {
    const std::string wave =
        RunProgram({"espeak-ng", "--stdin", "--stdout", "-v", tuning.voice, "-s", std::to_string(tuning.wordsPerMinute),
                    "-p", std::to_string(tuning.pitch), "-a", std::to_string(tuning.amplitude)},
                   text + '\n', stop);
    return RunProgram({"lame", "--silent", "--noreplaygain", "-t", "-f", "-b", "48", "-", "-"}, wave, stop);
}

Future<std::string> StartSynthesis(const std::string& requestBody) {
    return RunOnWorker([text = Json::Parse(requestBody)["text"].AsText(),
                        tuning = Files::LoadContent<VoiceTuning>("config/voice.json")](std::stop_token stop) {
        return Synthesize(text, tuning, stop);
    });
}

} // namespace

Task<std::string> LocalVoice::Say(std::string requestBody) {
    Future<std::string> recording = StartSynthesis(requestBody);
    if (isRepeatable) {
        co_await WaitForSeconds(RepeatableDelay);
        // Unless a quit signal has come: then the frame ends, and the quit stops the programs.
        const QuitSignals* signals = Engine::Find<QuitSignals>();
        while (!recording.IsDone() && !(signals && signals->Received()))
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    co_return co_await recording;
}

} // namespace Platform
