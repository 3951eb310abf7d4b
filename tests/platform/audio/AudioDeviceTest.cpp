#include "platform/audio/AudioDevice.h"

#include <cstdlib>
#include <thread>

#include "AudioFixtures.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioService.h"
#include "platform/storage/TemporaryFolder.h"
#include "support/EngineTest.h"
#include "support/Patience.h"

namespace Platform {
namespace {

// The real device and the game's own sounds, with SDL writing to a file what it would send to the loudspeaker.
class AudioDeviceTest : public EngineTest {
protected:
    ~AudioDeviceTest() override { unsetenv("SDL_AUDIODRIVER"); }

    AudioService& Open(const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        setenv("SDL_DISKAUDIOFILE", folder.PathOf("output.raw").c_str(), 1);
        return Engine::Install<AudioService>(BakedAudio().Root(), OpenAudioDevice());
    }

    // The device plays on a thread of its own.
    testing::AssertionResult SoundComesOut() {
        return Testing::WaitUntil(
            "sound in what the device sends out",
            [this] {
                return folder.ReadIfExists("output.raw").value_or("").find_first_not_of('\0') != std::string::npos;
            },
            [this] {
                RunFrames();
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            });
    }

    TemporaryFolder folder;
};

TEST_F(AudioDeviceTest, PlaysMusic) {
    Open("disk").PlayMusic("music/Run");
    EXPECT_TRUE(SoundComesOut());
    EXPECT_THAT(console.errors, testing::IsEmpty());
}

TEST_F(AudioDeviceTest, PlaysNamedSounds) {
    Open("disk").Play("sfx/Button");
    EXPECT_TRUE(SoundComesOut());
    EXPECT_THAT(console.errors, testing::IsEmpty());
}

TEST_F(AudioDeviceTest, PlaysClips) {
    Open("disk").Play(AudioClip::FromBytes(BakedAudio().Read("sfx/Coin.ogg")), AudioBus::Voice);
    EXPECT_TRUE(SoundComesOut());
}

TEST_F(AudioDeviceTest, WithoutOneTheGameSaysSoOnceAndKeepsTrack) {
    AudioService& audio = Open("none");
    audio.Play("sfx/Victory");
    RunSeconds(1);
    EXPECT_TRUE(audio.IsPlaying("sfx/Victory"));
    EXPECT_THAT(console.lines, testing::ElementsAre(testing::HasSubstr("No sound device")));
}

} // namespace
} // namespace Platform
