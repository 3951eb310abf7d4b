/*
 * The audio service runs against a device that makes no sound and notes what it is told, with a
 * small catalog written for the purpose. Tests call the service, let game time pass, and then
 * compare the service's own account of its voices with the device's record. Voices end by the
 * lengths in the catalog or the clip, since the device never reports an end. Gains and music
 * changes reach the device over the following frames, so they are checked after some time has run.
 */
#include "platform/audio/AudioService.h"

#include <cmath>
#include <set>

#include "AudioFixtures.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/VoicePool.h"
#include "platform/storage/TemporaryFolder.h"
#include "support/EngineTest.h"

namespace Platform {
namespace {

using testing::ElementsAre;

// Keeps the latest value for music and gains, but every start and stop of a voice in order. The
// files are a set, so they compare sorted and without repeats.
struct RecordingDevice : AudioDevice {
    void StartFile(const Voice& voice, const std::filesystem::path& file) override {
        started.push_back(voice);
        files.insert(file.filename());
    }
    void Stop(VoiceId id) override { stopped.push_back(id); }
    void StartMusic(const std::filesystem::path& file, double position) override {
        // A bus that has had no gain yet reads as 0 here, so the very first track passes as well.
        EXPECT_EQ(gains[AudioBus::Music], 0) << "a track was changed while it could be heard";
        music = file.filename();
        musicPosition = position;
    }
    void StopMusic() override { music.clear(); }
    void SetGain(AudioBus bus, float gain) override { gains[bus] = gain; }

    std::vector<Voice> started;
    std::set<std::string> files;
    std::vector<VoiceId> stopped;
    std::string music;
    double musicPosition = 0;
    std::map<AudioBus, float> gains;
};

class AudioServiceTest : public EngineTest {
protected:
    AudioService& Install() {
        // As the tests use them, the numbers after a name are the most voices at once, the seconds
        // between plays, the pitch range in semitones and the rank. Pairs of file and length in
        // seconds follow; music/Silence has none.
        folder.Write("catalog.txt", "sfx/Hit 2 0.1 2 0 a.ogg 1 b.ogg 1\n"
                                    "sfx/Din 99 0 0 0 din.ogg 5\n"
                                    "sfx/Fanfare 99 0 0 2 fanfare.ogg 5\n"
                                    "music/A 1 0 0 0 A.ogg 10\n"
                                    "music/B 1 0 0 0 B.ogg 10\n"
                                    "music/Silence 1 0 0 0\n");
        auto made = std::make_unique<RecordingDevice>();
        // Taken before the move: the service owns the device from then on, and this pointer is
        // good only as long as the service is.
        device = made.get();
        return Engine::Install<AudioService>(folder.Root(), std::move(made));
    }

    TemporaryFolder folder;
    // Must stay between the folder and the service. Install writes to the folder and sets this
    // pointer while audio is being initialized; declared after audio, the pointer would be set
    // back to null.
    RecordingDevice* device = nullptr;
    AudioService& audio = Install();
};

TEST_F(AudioServiceTest, ASoundKeepsItsGapAndReplacesItsOldestVoice) {
    const VoiceId first = audio.Play("sfx/Hit");
    // No time passes in this loop, so all 200 plays fall within the gap of the first.
    for (int hit = 0; hit < 200; ++hit)
        EXPECT_EQ(audio.Play("sfx/Hit"), VoiceId::None);
    for (int hit = 0; hit < 2; ++hit) {
        RunSeconds(0.15f);
        audio.Play("sfx/Hit");
    }
    // Plays at 0, 0.15 and 0.3 s were let through. The third went over the limit of two voices and
    // ended the first.
    EXPECT_EQ(audio.PlayCount("sfx/Hit"), 3);
    EXPECT_EQ(audio.VoiceCount(), 2);
    EXPECT_THAT(device->stopped, ElementsAre(first));

    // It is now 1.1 s. The last hit began at 0.3 s and lasts 0.89 to 1.12 s, as two semitones
    // either way change its speed, so it ends between 1.19 and 1.42 s, before the next check at
    // 1.5 s.
    RunSeconds(0.8f);
    EXPECT_TRUE(audio.IsPlaying("sfx/Hit"));
    RunSeconds(0.4f);
    EXPECT_FALSE(audio.IsPlaying("sfx/Hit"));
}

TEST_F(AudioServiceTest, PlaysVaryInRecordingAndPitch) {
    for (int hit = 0; hit < 40; ++hit) {
        audio.Play("sfx/Hit");
        RunSeconds(0.15f);
    }
    EXPECT_THAT(device->files, ElementsAre("a.ogg", "b.ogg"));
    const auto [lowest, highest] = std::ranges::minmax(device->started, {}, &Voice::speed);
    // Twelve times the binary logarithm of a speed is its pitch in semitones. Forty plays should
    // come within one semitone of both ends of the range from -2 to 2.
    EXPECT_NEAR(12 * std::log2(lowest.speed), -1.5, 0.5);
    EXPECT_NEAR(12 * std::log2(highest.speed), 1.5, 0.5);
}

TEST_F(AudioServiceTest, TheDinGivesWayToWhatMattersAndSpeechIsNeverCut) {
    const VoiceId speech = audio.Play(AudioClip::FromBytes(SilentMp3(100)), AudioBus::Voice);
    const VoiceId fanfare = audio.Play("sfx/Fanfare");
    // No voice ends meanwhile, and the din's own limit of 99 is out of reach, so it is the pool's
    // capacity that stops it.
    for (int play = 0; play < 60; ++play)
        audio.Play("sfx/Din");
    EXPECT_EQ(audio.VoiceCount(), VoicePool::Capacity);
    EXPECT_TRUE(audio.IsPlaying(fanfare));

    // The fanfares outrank the din and push it out; after that a further din finds no voice that
    // it may replace.
    for (int play = 0; play < 60; ++play)
        audio.Play("sfx/Fanfare");
    EXPECT_EQ(audio.Play("sfx/Din"), VoiceId::None);
    EXPECT_FALSE(audio.IsPlaying("sfx/Din"));
    EXPECT_TRUE(audio.IsPlaying(speech));
}

TEST_F(AudioServiceTest, AnUnknownNameIsLoggedOnceAndAnEmptyOneNever) {
    for (const char* name : {"sfx/Nothing", "sfx/Nothing", ""})
        audio.Play(name);
    EXPECT_THAT(console.errors, ElementsAre(testing::HasSubstr("sfx/Nothing")));
    EXPECT_TRUE(device->started.empty());
    EXPECT_FALSE(audio.Has("sfx/Nothing"));
}

TEST_F(AudioServiceTest, TheHighestLayerIsHeardAndAnInterruptedTrackResumes) {
    audio.PlayMusic("music/A");
    EXPECT_TRUE(audio.IsMusicPlaying("music/A"));
    // Track A lasts 10 s, so it is in its second round when the higher layer interrupts it.
    RunSeconds(13);
    audio.PlayMusic("music/B", 1);
    RunSeconds(0.1f);
    EXPECT_EQ(device->music, "A.ogg");
    // The old track is still fading out, and the file changes only once the gain is 0.
    EXPECT_NEAR(device->gains[AudioBus::Music], 0.6, 0.2);
    RunSeconds(2);
    EXPECT_EQ(device->music, "B.ogg");
    EXPECT_EQ(audio.CurrentMusic(), "music/B");
    EXPECT_EQ(device->gains[AudioBus::Music], 1);

    audio.StopMusic(1);
    RunSeconds(1);
    EXPECT_EQ(device->music, "A.ogg");
    // 13 s and about 0.3 s of fading, less one round of 10 s.
    EXPECT_NEAR(device->musicPosition, 3.3, 0.1);

    audio.PlayMusic("music/Silence");
    RunSeconds(1);
    EXPECT_EQ(device->music, "");
    EXPECT_FALSE(audio.IsMusicPlaying("music/A"));
    audio.PlayMusic("music/B");
    RunSeconds(1);
    EXPECT_EQ(device->musicPosition, 0) << "only the track heard just before resumes";
}

TEST_F(AudioServiceTest, VolumesAreDecibelsAndEachReachesItsOwnBus) {
    audio.PlayMusic("music/A");
    AudioMixer& mixer = audio.MasterMixer();
    EXPECT_TRUE(mixer.SetFloat("MusicVolume", -6.02f));
    EXPECT_FALSE(mixer.SetFloat("Loudness", -20));
    // -20 dB is a tenth. Minus infinity and NaN both mute, and anything above 0 dB stays at 1.
    for (const auto& [decibels, gain] : {std::pair{-20.0f, 0.1f}, {-INFINITY, 0}, {NAN, 0}, {12, 1}}) {
        mixer.SetFloat("SfxVolume", decibels);
        RunSeconds(1);
        EXPECT_FLOAT_EQ(device->gains[AudioBus::Sfx], gain) << decibels;
    }
    // -6.02 dB is half, and the changes to the effects' volume have left it alone.
    EXPECT_NEAR(device->gains[AudioBus::Music], 0.5, 0.001);
    EXPECT_EQ(device->gains[AudioBus::Voice], 1);
}

TEST_F(AudioServiceTest, ASourcePlaysOneClipAtATimeAndStopsWithItsObject) {
    AudioSource& source = CreateObject("Speaker").Add<AudioSource>();
    source.clip = AudioClip::FromBytes(SilentMp3(40));
    source.Play();
    RunSeconds(0.5f);
    source.Play();
    EXPECT_EQ(audio.VoiceCount(), 1);
    // The clip lasts 40 * 1152 / 44100 = 1.04 s. Counted from the first Play it would have ended
    // by now, at 1.4 s; counted from the second it has 0.14 s left.
    RunSeconds(0.9f);
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.2f);
    EXPECT_FALSE(source.IsPlaying());

    source.Play();
    Destroy(source.Host());
    RunFrames();
    EXPECT_EQ(audio.VoiceCount(), 0);
}

} // namespace
} // namespace Platform
