#include "platform/audio/Mp3Decoder.h"

#include <cmath>
#include <cstring>

#include "platform/audio/AudioClip.h"
#include "platform/hosted/RunProgram.h"

namespace Platform {
namespace {

// A spoken line as the game's local voice makes one: a 22.05 kHz mono wave, and that as MP3.
struct SpokenLine {
    std::vector<std::int16_t> wave;
    std::string mp3;
};

SpokenLine Speak(const std::string& text) {
    const std::string wave = RunProgram({"espeak-ng", "--stdin", "--stdout", "-v", "en-us+f3"}, text + '\n');
    constexpr size_t Header = 44;
    SpokenLine line{std::vector<std::int16_t>((wave.size() - Header) / 2), {}};
    std::memcpy(line.wave.data(), wave.data() + Header, line.wave.size() * 2);
    line.mp3 = RunProgram({"lame", "--silent", "--noreplaygain", "-t", "-f", "-b", "48", "-", "-"}, wave);
    return line;
}

// How well every other sample of the decoded line follows the wave, at the encoder's delay that suits it best.
double Likeness(const Samples& decoded, const std::vector<std::int16_t>& wave) {
    double best = 0;
    for (size_t delay = 0; delay < 3000; ++delay) {
        double product = 0, ours = 0, theirs = 0;
        for (size_t at = 0; at < wave.size() && 2 * (at + delay) < decoded.size(); at += 4) {
            const double a = decoded[2 * (at + delay)], b = wave[at];
            product += a * b;
            ours += a * a;
            theirs += b * b;
        }
        if (ours > 0 && theirs > 0)
            best = std::max(best, product / std::sqrt(ours * theirs));
    }
    return best;
}

TEST(Mp3Decoder, GivesASpokenLineAtTheMixersRateInTheRoomItsLengthCalledFor) {
    const SpokenLine line = Speak("Well partner, the bull is down and the desert is quiet. Let us ride on to town.");
    const std::shared_ptr<const AudioClip> clip = AudioClip::FromBytes(line.mp3);
    ASSERT_TRUE(clip);
    const Samples decoded = DecodeMp3(clip->Bytes(), clip->Length());

    EXPECT_EQ(decoded.channels, 1);
    const double seconds = static_cast<double>(line.wave.size()) / 22050;
    EXPECT_NEAR(static_cast<double>(decoded.size()) / VoiceMixer::SampleRate, seconds, 0.15);
    EXPECT_GT(Likeness(decoded, line.wave), 0.9);
    // Never grown past the room that its length called for, so never held twice over.
    constexpr size_t Frame = 2 * 1152; // samples of one MP3 frame at 22.05 kHz, at the mixer's rate
    EXPECT_LT(decoded.capacity(), decoded.size() + Frame);
}

TEST(Mp3Decoder, ALineCutShortGivesWhatItHoldsAndOneThatIsNotMp3GivesNothing) {
    const SpokenLine line = Speak("One, two, three, four, five, six.");
    const Samples whole = DecodeMp3(line.mp3, 3);
    const Samples half = DecodeMp3(std::string_view(line.mp3).substr(0, line.mp3.size() / 2), 3);
    EXPECT_NEAR(static_cast<double>(half.size()) / whole.size(), 0.5, 0.1);
    EXPECT_TRUE(std::equal(half.begin(), half.begin() + half.size() / 2, whole.begin()));

    EXPECT_TRUE(DecodeMp3("", 1).empty());
    EXPECT_TRUE(DecodeMp3(std::string(5000, 'x'), 1).empty());
    EXPECT_TRUE(DecodeMp3(std::string(reinterpret_cast<const char*>(line.wave.data()), 4096), 1).empty());
}

} // namespace
} // namespace Platform
