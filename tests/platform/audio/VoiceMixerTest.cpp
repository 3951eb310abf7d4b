/*
 * Sine tones go through the mixer, and the strength of single frequencies in the mix shows what it
 * did to each sound. Render hands over the music, which the mixer overwrites with music and voices
 * together, so each call moves the voices on by the length of its music. Every Tone lasts one
 * second, as do most renders, so a voice at normal speed has ended by the next one. Samples are
 * interleaved in pairs, left and right, unless they are marked as mono.
 */
#include "platform/audio/VoiceMixer.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include <gtest/gtest.h>

namespace Platform {
namespace {

constexpr int Rate = VoiceMixer::SampleRate;

// Halving the index in whole numbers gives both samples of a stereo pair the same phase.
double Phase(double hertz, std::size_t sample) {
    return 2 * std::numbers::pi * hertz * static_cast<double>(sample / 2) / Rate;
}

// One second.
Samples Tone(double hertz, double amplitude) {
    // Two samples for each moment, so 2 * Rate of them make a second.
    Samples samples(2 * Rate);
    for (std::size_t at = 0; at < samples.size(); ++at)
        samples[at] = static_cast<std::int16_t>(32767 * amplitude * std::sin(Phase(hertz, at)));
    return samples;
}

// How much of one frequency the samples hold between two times.
double Amplitude(const Samples& samples, double hertz, double from, double to) {
    const auto first = static_cast<std::size_t>(2 * from * Rate), last = static_cast<std::size_t>(2 * to * Rate);
    std::complex<double> sum;
    for (std::size_t at = first; at < last; ++at)
        sum += samples[at] / 32767.0 * std::polar(1.0, Phase(hertz, at));
    // For a sine of amplitude a the sum comes to a / 2 for each sample, hence the 2. Other
    // frequencies cancel out over whole periods, so the span should hold many of them.
    return 2 * std::abs(sum) / static_cast<double>(last - first);
}

class VoiceMixerTest : public testing::Test {
protected:
    VoiceMixerTest() {
        for (const AudioBus bus : {AudioBus::Sfx, AudioBus::Music, AudioBus::Voice})
            mixer.SetGain(bus, 1);
        // A second of silence, so that no test measures the mixer's first output after the gains
        // were set.
        Render(Tone(0, 0));
    }

    // The result is ready at once. It outlives the promise, as the future shares its state, and
    // many voices may play from one future.
    static std::shared_future<Samples> Decoded(Samples samples) {
        std::promise<Samples> promise;
        promise.set_value(std::move(samples));
        return promise.get_future();
    }

    Samples Render(Samples music) {
        mixer.Render(music);
        return music;
    }

    VoiceMixer mixer;
};

// Worse than the game can do: the voice limits are bypassed and all the hits are in phase.
TEST_F(VoiceMixerTest, TwoHundredHitsNeitherClipNorDrownTheMusic) {
    // Together the hits would reach 200 * 0.2 = 40 times full scale; they are held to about 0.10
    // while the music keeps its 0.12.
    const auto hit = Decoded(Tone(1000, 0.2));
    for (int count = 0; count < 200; ++count)
        mixer.Start({.isDin = true}, hit);
    const Samples mix = Render(Tone(200, 0.12));

    EXPECT_LT(std::ranges::max(mix), 32000);
    EXPECT_GT(std::ranges::min(mix), -32000);
    EXPECT_NEAR(Amplitude(mix, 200, 0.2, 0.9), 0.12, 0.005);
    EXPECT_NEAR(Amplitude(mix, 1000, 0.2, 0.9), 0.10, 0.02);
}

TEST_F(VoiceMixerTest, LoudSoundsAreTurnedDownWithoutDistortion) {
    // The sum is 4 * 0.8 = 3.2 times full scale. It is measured from 0.1 s on, which leaves the
    // mixer time to turn it down.
    for (int count = 0; count < 4; ++count)
        mixer.Start({}, Decoded(Tone(500, 0.8)));
    const Samples mix = Render(Tone(0, 0));
    EXPECT_NEAR(Amplitude(mix, 500, 0.1, 0.9), 0.94, 0.02);
    EXPECT_LT(Amplitude(mix, 1500, 0.1, 0.9), 0.01) << "clipping shows as a third harmonic";
}

TEST_F(VoiceMixerTest, TheMusicDropsUnderSpeechUnlessSpeechIsMuted) {
    // The speech ends with the render, so the second call hears only its own. Measuring from 0.5 s
    // on leaves the music time to reach its new level.
    const auto musicUnderSpeech = [this] {
        mixer.Start({.bus = AudioBus::Voice}, Decoded(Tone(1000, 0.3)));
        return Amplitude(Render(Tone(200, 0.2)), 200, 0.5, 0.9);
    };
    EXPECT_LT(musicUnderSpeech(), 0.11);
    mixer.SetGain(AudioBus::Voice, 0);
    EXPECT_NEAR(musicUnderSpeech(), 0.2, 0.005);
}

TEST_F(VoiceMixerTest, AVoiceWaitsForItsSamplesAndFollowsItsSpeedBusAndStop) {
    std::promise<Samples> late;
    mixer.SetGain(AudioBus::Voice, 0.5f);
    mixer.Start({.bus = AudioBus::Voice, .speed = 2}, late.get_future());
    // Without samples the voice adds nothing, and it loses nothing either: it starts from its
    // beginning once they arrive.
    EXPECT_EQ(Render(Tone(0, 0)), Tone(0, 0));

    late.set_value(Tone(300, 0.4));
    const Samples mix = Render(Tone(0, 0));
    // Double speed turns 300 Hz into 600 and one second into half a second; half the gain turns
    // 0.4 into 0.2.
    EXPECT_NEAR(Amplitude(mix, 600, 0, 0.5), 0.2, 0.005);
    EXPECT_EQ(Amplitude(mix, 600, 0.5, 1), 0);

    mixer.Start({.id = VoiceId{7}}, Decoded(Tone(1000, 0.4)));
    Render(Samples(1000));
    mixer.Stop(VoiceId{7});
    const Samples ending = Render(Tone(0, 0));
    // The stopped voice fades out: it is still heard in the first 4 ms and is gone by 20 ms.
    EXPECT_GT(Amplitude(ending, 1000, 0, 0.004), 0.2) << "a cut would click";
    EXPECT_EQ(Amplitude(ending, 1000, 0.02, 0.5), 0);
}

TEST_F(VoiceMixerTest, AMonoSoundPlaysOnBothSidesAsItsStereoCopyWould) {
    const Samples stereo = Tone(700, 0.3);
    Samples mono(stereo.size() / 2);
    for (std::size_t at = 0; at < mono.size(); ++at)
        mono[at] = stereo[2 * at];
    mono.channels = 1;
    const auto mixOf = [this](const Samples& sound) {
        mixer.Start({.speed = 1.5f}, Decoded(sound));
        return Render(Tone(0, 0));
    };
    const Samples fromStereo = mixOf(stereo);
    // 700 Hz at one and a half times the speed is 1050 Hz, and the sound ends after 0.67 s, hence
    // the 0.6.
    EXPECT_GT(Amplitude(fromStereo, 1050, 0.1, 0.6), 0.2);
    EXPECT_EQ(mixOf(mono), fromStereo);
}

} // namespace
} // namespace Platform
