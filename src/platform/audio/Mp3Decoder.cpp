/*
 * Decodes an MP3 held in memory to 16-bit samples at VoiceMixer::SampleRate. The whole recording
 * is fed to mpg123 at once; each decoded frame then passes through an SDL stream that converts its
 * rate, and Drain collects the result before the next frame. The stream is made when the decoder
 * first reports a format, so no audio is taken before that.
 */
#include "platform/audio/Mp3Decoder.h"

#include <SDL.h>
#include <mpg123.h>

#include <cmath>
#include <memory>

namespace Platform {
namespace {

using Decoder = std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)>;
using Stream = std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)>;

Decoder OpenFeed() {
    Decoder decoder(mpg123_new(nullptr, nullptr), mpg123_delete);
    if (!decoder)
        return decoder;
    mpg123_param(decoder.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    // Clears the accepted formats, then allows each rate in 16-bit mono or stereo only, because
    // the SDL stream is told to expect AUDIO_S16SYS.
    mpg123_format_none(decoder.get());
    const long* rates = nullptr;
    size_t count = 0;
    mpg123_rates(&rates, &count);
    for (size_t i = 0; i < count; ++i)
        mpg123_format(decoder.get(), rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    if (mpg123_open_feed(decoder.get()) != MPG123_OK)
        decoder.reset();
    return decoder;
}

// Moves what the stream has converted to the end of the samples.
void Drain(SDL_AudioStream& stream, Samples& samples) {
    const int bytes = SDL_AudioStreamAvailable(&stream);
    if (bytes <= 0)
        return;
    const size_t end = samples.size();
    samples.resize(end + static_cast<size_t>(bytes) / sizeof(std::int16_t));
    const int taken = SDL_AudioStreamGet(&stream, samples.data() + end, bytes);
    // Trims the samples to what was delivered. An error is negative and counts as 0, which
    // restores the old size.
    samples.resize(end + static_cast<size_t>(std::max(taken, 0)) / sizeof(std::int16_t));
}

} // namespace

Samples DecodeMp3(std::string_view bytes, double seconds) {
    Samples samples;
    const Decoder decoder = OpenFeed();
    if (!decoder ||
        mpg123_feed(decoder.get(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()) != MPG123_OK)
        return samples;

    Stream stream(nullptr, SDL_FreeAudioStream);
    long rate = 0;
    int channels = 0, encoding = 0;
    for (;;) {
        off_t frame = 0;
        unsigned char* audio = nullptr;
        size_t size = 0;
        // The audio pointer refers to the decoder's own buffer, so the frame is put into the
        // stream before the next call.
        const int result = mpg123_decode_frame(decoder.get(), &frame, &audio, &size);
        if (result == MPG123_NEW_FORMAT) {
            if (stream) // a recording that changes its format midway ends there
                break;
            mpg123_getformat(decoder.get(), &rate, &channels, &encoding);
            stream.reset(SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(channels), static_cast<int>(rate),
                                            AUDIO_S16SYS, static_cast<Uint8>(channels), VoiceMixer::SampleRate));
            if (!stream)
                break;
            samples.channels = channels;
            // 1.5 s of stereo reserves three times SampleRate values. A wrong length costs memory
            // or a reallocation, but no sound.
            samples.reserve(static_cast<size_t>(std::ceil(seconds * VoiceMixer::SampleRate)) * channels);
        } else if (result == MPG123_OK && stream && size > 0) {
            if (SDL_AudioStreamPut(stream.get(), audio, static_cast<int>(size)) != 0)
                break;
            Drain(*stream, samples);
        } else if (result != MPG123_OK) {
            break; // the end, or a frame that cannot be read
        }
    }
    // The converter holds back a little input until it is flushed, so without this the last
    // moments would be lost. This also runs after an early break.
    if (stream) {
        SDL_AudioStreamFlush(stream.get());
        Drain(*stream, samples);
    }
    return samples;
}

} // namespace Platform
