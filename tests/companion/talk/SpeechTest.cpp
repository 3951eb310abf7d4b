/*
 * Follows a spoken line from text to sound: stage directions are removed, a recording is looked up
 * among the shipped and cached files, and failing that it is fetched from a loopback server and
 * cached. The tests share a fixture with one voice and often speak "abc", whose file name is
 * fixed, so that file shows whether something was cached. SpeakAndSettle brings the request to its
 * end before the checks; two tests call Speak themselves to look at the time in between.
 */
#include "companion/chat/HTTPRequest.h"
#include "companion/chat/LLMRequestService.h"
#include "companion/speech/ElevenLabsTTSService.h"
#include "platform/audio/AudioFixtures.h"
#include "platform/audio/AudioSource.h"
#include "platform/storage/Files.h"
#include "support/LoopbackServer.h"
#include "support/OutsideWorldTest.h"

#include <atomic>
#include <filesystem>

namespace Game {
namespace {

using Testing::LoopbackServer;

class SpeechTest : public OutsideWorldTest {
protected:
    static constexpr const char* FileOfAbc = "900150983cd24fb0d6963f7d28e17f72.mp3";

    SpeechTest() {
        voice.audioSource = voice.Host().Add<AudioSource>();
        voice.ApiKey = "test_key";
        voice.VoiceId = "Voice1";
    }

    // A line found on disk needs no request, so the wait can end at once. The extra frames come
    // after the last request has closed, to let the voice handle its answer.
    void SpeakAndSettle(std::string_view text) {
        voice.Speak(text);
        EXPECT_TRUE(RunUntilOnline([] { return !Http::Get().HasOpenRequests(); }));
        RunFrames(2);
    }

    ElevenLabsTTSService& voice = CreateObject("voice").Add<ElevenLabsTTSService>();
};

TEST_F(SpeechTest, ALineIsFetchedOnceWithoutItsStageDirections) {
    const LoopbackServer server([](const auto&) { return LoopbackServer::Response{.Body = SilentMp3(40)}; });
    voice.ApiUrl = server.Url();
    // The first two texts both shrink to "abc", so the second is played from the cache: one
    // request, two plays. The last two leave nothing to say and cause neither.
    for (const char* text : {"*sighs*abc", "a*nods*bc**", "", "*waves* "})
        SpeakAndSettle(text);

    ASSERT_EQ(server.Requests().size(), 1u);
    const LoopbackServer::Request sent = server.Requests().front();
    EXPECT_EQ(sent.Method + sent.Target, "POST/v1/text-to-speech/Voice1");
    EXPECT_EQ(sent.Headers.at("content-type"), "application/json");
    EXPECT_EQ(sent.Headers.at("accept"), "audio/mpeg");
    EXPECT_EQ(sent.Headers.at("xi-api-key"), "test_key");
    EXPECT_EQ(sent.Body, R"({"text":"abc","model_id":"eleven_monolingual_v1","voice_settings":{"stability":0.33,)"
                         R"("similarity_boost":0.75,"style":0.4,"use_speaker_boost":true}})");
    EXPECT_EQ(dataFolder.Read(FileOfAbc), SilentMp3(40));
    EXPECT_EQ(console.Count("successfully played"), 2);
    EXPECT_TRUE(voice.audioSource->IsPlaying());

    // A star without a partner is kept, as is the space after the removed direction.
    SpeakAndSettle("*a* 2 * 3");
    EXPECT_EQ(Json::Parse(server.Requests().back().Body)["text"].AsText(), " 2 * 3");
}

TEST_F(SpeechTest, ALongTextIsCutToWhatTheChatKeepsAndAHugeRecordingIsRefused) {
    std::string recording = SilentMp3(40);
    const LoopbackServer server([&recording](const auto&) { return LoopbackServer::Response{.Body = recording}; });
    voice.ApiUrl = server.Url();
    SpeakAndSettle(std::string(1 << 20, 'a'));
    const std::string spoken = Json::Parse(server.Requests().at(0).Body)["text"].AsText();
    EXPECT_EQ(spoken, std::string(LLMRequestService::LongestAnswer, 'a') + "...");

    // The server reads this variable by reference; it can change here because SpeakAndSettle has
    // seen the last request close. The front is genuine audio, so size is the ground for refusal.
    recording = SilentMp3(40) + std::string(HTTPRequest::MaxDataAnswerBytes, '\0');
    SpeakAndSettle("abc");
    EXPECT_FALSE(dataFolder.Exists(FileOfAbc));
    EXPECT_EQ(console.Count("larger than"), 1);
}

TEST_F(SpeechTest, NothingButWholeAudioIsCached) {
    // The 500 carries a genuine recording, so a good body does not make up for a bad status.
    const LoopbackServer::Response failures[] = {{.Status = 500, .Body = SilentMp3(40)},
                                                 {.Body = R"({"detail": "quota"})"},
                                                 {.Body = ""},
                                                 {.Body = SilentMp3(40), .BreaksOff = true},
                                                 {.Stalls = true}};
    for (const LoopbackServer::Response& failure : failures) {
        const LoopbackServer server([&](const auto&) { return failure; });
        voice.ApiUrl = server.Url();
        HTTPRequest::TimeoutSeconds = failure.Stalls ? 0.2f : 60;
        SpeakAndSettle("abc");
    }
    // If a bad answer were cached, the next round would find "abc" on disk and log nothing, so the
    // count would fall short.
    EXPECT_EQ(console.errors.size(), std::size(failures));
    EXPECT_FALSE(dataFolder.Exists(FileOfAbc));
    EXPECT_FALSE(voice.audioSource->clip);
    EXPECT_EQ(console.Count("test_key"), 0);
}

TEST_F(SpeechTest, AnAnswerThatOutlivesTheVoiceIsDropped) {
    // Declared before the server, so they outlive its handler, which blocks on mayAnswer until the
    // test releases it.
    std::atomic<bool> isAsked = false, mayAnswer = false;
    const LoopbackServer server([&](const auto&) {
        isAsked = true;
        mayAnswer.wait(false);
        return LoopbackServer::Response{.Body = SilentMp3(40)};
    });
    voice.ApiUrl = server.Url();
    voice.Speak("abc");
    // The voice is destroyed once the server holds the request and before the answer is released;
    // in another order the answer could arrive while the voice still lives.
    EXPECT_TRUE(RunUntilOnline([&] { return isAsked.load(); }));
    Destroy(voice.Host());
    RunFrames();
    mayAnswer = true;
    mayAnswer.notify_all();
    EXPECT_TRUE(RunUntilOnline([] { return !Http::Get().HasOpenRequests(); }));
    RunFrames(2);
    EXPECT_FALSE(dataFolder.Exists(FileOfAbc));
    EXPECT_TRUE(console.errors.empty());
}

TEST_F(SpeechTest, AShippedRecordingWinsOverTheCache) {
    Files::Locate(dataFolder.Root(), dataFolder.PathOf("shipped"));
    dataFolder.Write(FileOfAbc, SilentMp3(40));
    // Both places hold the same name; the different lengths, 40 and 80, tell which one was played.
    dataFolder.Write(std::string("shipped/audio/") + FileOfAbc, SilentMp3(80));
    SpeakAndSettle("abc");
    ASSERT_TRUE(voice.audioSource->clip);
    EXPECT_EQ(voice.audioSource->clip->Bytes(), SilentMp3(80));
}

// A cached line is played from the data folder held since launch, whatever is linked over its path later.
TEST_F(SpeechTest, ACachedLineIsPlayedFromTheFolderHeldSinceLaunch) {
    namespace fs = std::filesystem;
    dataFolder.Write(std::string("first/") + FileOfAbc, SilentMp3(40));
    fs::create_directory(dataFolder.PathOf("second"));
    fs::create_symlink(dataFolder.PathOf("first"), dataFolder.PathOf("data"));
    Files::Locate(dataFolder.PathOf("data"), dataFolder.PathOf("shipped"));
    // After Locate the link "data" is turned from "first" to the empty "second". Looking the path
    // up again would find no recording.
    fs::remove(dataFolder.PathOf("data"));
    fs::create_symlink(dataFolder.PathOf("second"), dataFolder.PathOf("data"));
    SpeakAndSettle("abc");
    ASSERT_TRUE(voice.audioSource->clip) << testing::PrintToString(console.errors);
    EXPECT_EQ(voice.audioSource->clip->Bytes(), SilentMp3(40));
    EXPECT_FALSE(dataFolder.Exists(std::string("second/") + FileOfAbc));
}

TEST_F(SpeechTest, TheBuiltInVoiceSaysEvenAnOptionAndIsDueAtAFixedTime) {
    const char* line = "--version; keep walking, partner.";
    voice.Speak(line);
    // No clip may be there after 0.9 seconds, and one must be after 0.9 + 0.2 = 1.1, so it is due
    // about one second in.
    RunSeconds(0.9f);
    EXPECT_FALSE(voice.audioSource->clip);
    RunSeconds(0.2f);
    ASSERT_TRUE(voice.audioSource->clip);
    EXPECT_GT(voice.audioSource->clip->Length(), 1);
    // The built-in voice leaves its recording in a file as well.
    EXPECT_TRUE(std::filesystem::exists(ElevenLabsTTSService::GetFileNameForText(line)));
}

} // namespace
} // namespace Game
