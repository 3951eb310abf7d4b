/*
 * Measures how long an MP3 or Ogg Vorbis recording lasts without decoding it, and makes a clip
 * only if that length is above zero. The first four bytes choose between a walk over Ogg pages and
 * one over MP3 frames. Both walks shorten a view from the front by one whole frame or page and end
 * at the first that is cut short or unreadable, so what came before still counts. The views borrow
 * from the string, which is moved into the clip only after the measuring.
 */
#include "platform/audio/AudioClip.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Platform {
namespace {

unsigned Byte(std::string_view bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]);
}

std::uint64_t LittleEndian(std::string_view bytes) {
    std::uint64_t value = 0;
    // Testing before the decrement lets the unsigned index stop at 0. The bytes 44 AC 00 00 give
    // 0xAC44, which is 44100.
    for (std::size_t at = bytes.size(); at-- > 0;)
        value = value << 8 | Byte(bytes, at);
    return value;
}

struct Mp3Frame {
    std::size_t size;
    double seconds;
};

// The whole MPEG layer III frame with which the bytes start, if they do.
std::optional<Mp3Frame> ReadMp3Frame(std::string_view bytes) {
    // Both tables are indexed by fields of the header; 0 marks a reserved value.
    static constexpr unsigned Kilobits[2][16] = {{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
                                                 {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}};
    static constexpr unsigned Rates[4][4] = {{11025, 12000, 8000}, {}, {22050, 24000, 16000}, {44100, 48000, 32000}};
    constexpr unsigned SyncAndLayerMask = 0xE6, SyncAndLayerThree = 0xE2;

    if (bytes.size() < 4 || Byte(bytes, 0) != 0xFF || (Byte(bytes, 1) & SyncAndLayerMask) != SyncAndLayerThree)
        return std::nullopt;
    const unsigned version = Byte(bytes, 1) >> 3 & 3;
    const bool isMpeg1 = version == 3;
    const unsigned bitRate = Kilobits[isMpeg1][Byte(bytes, 2) >> 4] * 1000;
    const unsigned rate = Rates[version][Byte(bytes, 2) >> 2 & 3];
    // Entries left out of the tables are zero too, and refusing them here also keeps the divisions
    // below from dividing by zero.
    if (bitRate == 0 || rate == 0)
        return std::nullopt;
    const unsigned samples = isMpeg1 ? 1152 : 576;
    const unsigned padding = Byte(bytes, 2) >> 1 & 1;
    // 1152 samples at 128 kbit/s and 44100 Hz give 144 * 128000 / 44100 = 417 bytes, or 418 with
    // padding.
    const std::size_t size = samples / 8 * bitRate / rate + padding;
    if (size > bytes.size())
        return std::nullopt;
    return Mp3Frame{size, static_cast<double>(samples) / rate};
}

std::string_view WithoutId3Tag(std::string_view bytes) {
    constexpr std::size_t HeaderSize = 10;
    if (bytes.size() < HeaderSize || !bytes.starts_with("ID3"))
        return bytes;
    // Each of the four size bytes carries seven bits: 00 00 02 01 is 2 * 128 + 1 = 257, so 267
    // bytes are skipped with the header.
    std::size_t size = 0;
    for (std::size_t at = 6; at < HeaderSize; ++at)
        size = size << 7 | (Byte(bytes, at) & 0x7F);
    return HeaderSize + size < bytes.size() ? bytes.substr(HeaderSize + size) : std::string_view();
}

double Mp3Seconds(std::string_view bytes) {
    bytes = WithoutId3Tag(bytes);
    double seconds = 0;
    int frames = 0;
    while (const auto frame = ReadMp3Frame(bytes)) {
        seconds += frame->seconds;
        ++frames;
        bytes.remove_prefix(frame->size);
    }
    // Garbage can look like one frame by chance, but hardly like two in a row.
    return frames >= 2 ? seconds : 0;
}

// Every Ogg page states how many samples are complete at its end; the first also holds the sample rate.
double OggSeconds(std::string_view bytes) {
    constexpr std::size_t HeaderSize = 27, SamplesAt = 6, RateAt = 12;
    constexpr std::uint64_t NoPacketEnds = ~std::uint64_t{0};
    std::uint64_t rate = 0, samples = 0;
    while (bytes.size() >= HeaderSize && bytes.starts_with("OggS")) {
        const std::size_t bodyAt = HeaderSize + Byte(bytes, HeaderSize - 1);
        std::size_t size = bodyAt;
        // The table's entries add up to the body's size: entries 255 and 10 make a page of 27 + 2
        // + 265 = 294 bytes. If the table itself is cut short, size already exceeds the bytes left
        // and the walk ends below.
        for (std::size_t at = HeaderSize; at < bodyAt && at < bytes.size(); ++at)
            size += Byte(bytes, at);
        if (size > bytes.size())
            break;
        const std::string_view body = bytes.substr(bodyAt, size - bodyAt);
        if (rate == 0 && body.starts_with("\x01vorbis") && body.size() >= RateAt + 4)
            rate = LittleEndian(body.substr(RateAt, 4));
        if (const std::uint64_t position = LittleEndian(bytes.substr(SamplesAt, 8)); position != NoPacketEnds)
            samples = position;
        bytes.remove_prefix(size);
    }
    return rate > 0 ? static_cast<double>(samples) / static_cast<double>(rate) : 0;
}

} // namespace

std::shared_ptr<const AudioClip> AudioClip::FromBytes(std::string bytes) {
    const double seconds = bytes.starts_with("OggS") ? OggSeconds(bytes) : Mp3Seconds(bytes);
    if (seconds <= 0)
        return nullptr;
    // The constructor is private, so std::make_shared could not call it.
    return std::shared_ptr<const AudioClip>(new AudioClip(std::move(bytes), static_cast<float>(seconds)));
}

} // namespace Platform
