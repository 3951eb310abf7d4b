/*
 * Clips are made from bytes alone, without an audio device: sound ones must report their length to
 * a millisecond, and anything else must give no clip.
 */
#include "platform/audio/AudioClip.h"

#include <sstream>

#include <gtest/gtest.h>

#include "AudioFixtures.h"
#include "platform/audio/SoundCatalog.h"

namespace Platform {
namespace {

using namespace std::string_literals;

TEST(AudioClip, KnowsItsLengthWithoutADevice) {
    // The last four bytes of the header hold the tag's size, seven bits each: 1 * 128 + 2 = 130,
    // the number of x that follow. The s suffix keeps the zero bytes, at which a plain literal
    // would end.
    const std::string tag = "ID3\4\0\0\0\0\1\2"s + std::string(130, 'x');
    std::string speechFrame = "\xFF\xF3\x40\xC0"; // MPEG-2, 32 kbit/s at 22.05 kHz
    // A frame takes 72 * 32000 / 22050 = 104 bytes, rounded down.
    speechFrame.resize(104);
    std::istringstream catalog(BakedAudio().Read("catalog.txt"));
    const SoundVariant tune = SoundCatalog::Read(catalog).Find("music/Run")->variants.at(0);
    // The clip cut at 2000 bytes holds four whole frames of 417 bytes, and the rest of the fifth
    // does not count.
    const struct {
        const char* what;
        std::string bytes;
        float seconds;
    } cases[] = {
        {"plain", SilentMp3(100), 100 * Mp3FrameSeconds},
        {"tagged at both ends", tag + SilentMp3(10) + "TAG and a title", 10 * Mp3FrameSeconds},
        {"cut short", SilentMp3(10).substr(0, 2000), 4 * Mp3FrameSeconds},
        {"low rate", speechFrame + speechFrame + speechFrame, 3 * 576.0f / 22050},
        {"Ogg, as measured by the baker", BakedAudio().Read(tune.file), tune.seconds},
    };
    for (const auto& [what, bytes, seconds] : cases) {
        const auto clip = AudioClip::FromBytes(bytes);
        ASSERT_TRUE(clip) << what;
        EXPECT_NEAR(clip->Length(), seconds, 0.001) << what;
    }
}

TEST(AudioClip, RefusesGarbage) {
    const std::string ogg = BakedAudio().Read("sfx/Coin.ogg");
    // Among these are a tag that claims far more bytes than follow, one good frame with text after
    // it, and an Ogg file cut right after the 27 fixed bytes of its first page header.
    for (const std::string& bytes : {""s, R"({"detail":"quota exceeded"})"s, std::string(5000, '\xFF'),
                                     SilentMp3(1) + std::string(900, 'x'), "ID3\4\0\0\x7F\x7F\x7F\x7F"s + SilentMp3(3),
                                     "OggS" + std::string(200, '\xFF'), ogg.substr(0, 27), ogg.substr(0, 300)})
        EXPECT_FALSE(AudioClip::FromBytes(bytes)) << testing::PrintToString(bytes.substr(0, 16));
}

} // namespace
} // namespace Platform
