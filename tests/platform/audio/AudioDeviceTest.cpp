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

// The game's 84 effects take 8 MB decoded; the device holds no more than those played last, and plays the others again
// from their files' bytes.
TEST_F(AudioDeviceTest, HoldsOnlyTheEffectsPlayedLastDecoded) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", folder.PathOf("output.raw").c_str(), 1);
    const std::unique_ptr<AudioDevice> device = OpenAudioDevice();
    device->SetGain(AudioBus::Sfx, 1);
    std::vector<std::filesystem::path> effects;
    for (const auto& entry : std::filesystem::directory_iterator(BakedAudio().PathOf("sfx")))
        effects.push_back(entry.path());
    std::ranges::sort(effects);
    ASSERT_GT(effects.size(), 50u);

    std::uint64_t id = 0;
    std::size_t mostHeld = 0;
    for (const std::filesystem::path& effect : effects) {
        device->Preload(effect);
        device->StartFile({.id = VoiceId{++id}}, effect);
        // Each is decoded before the next starts, as in play, where plays come frames apart.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        mostHeld = std::max(mostHeld, device->DecodedBytes());
    }
    EXPECT_GT(mostHeld, 1u << 20);
    EXPECT_LE(mostHeld, (2u << 20) + (3u << 19)); // and the latest, which may be up to 1.5 MB

    // Once the last of them has ended, the first, long let go of, sounds again.
    const auto output = [this] { return folder.ReadIfExists("output.raw").value_or(""); };
    const auto isSilent = [&] {
        const std::string sent = output();
        return sent.size() > 8192 && sent.find_first_not_of('\0', sent.size() - 8192) == std::string::npos;
    };
    ASSERT_TRUE(Testing::WaitUntil("the effects to end", isSilent,
                                   [] { std::this_thread::sleep_for(std::chrono::milliseconds(10)); }));
    const size_t before = output().size();
    device->StartFile({.id = VoiceId{++id}}, effects.front());
    EXPECT_TRUE(Testing::WaitUntil(
        "the first effect again", [&] { return output().find_first_not_of('\0', before) != std::string::npos; },
        [] { std::this_thread::sleep_for(std::chrono::milliseconds(10)); }));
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
