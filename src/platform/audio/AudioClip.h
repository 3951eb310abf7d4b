#pragma once

#include <memory>
#include <string>

namespace Platform {

// A recording that arrives while the game runs, such as a spoken line: MP3 or Ogg Vorbis. It never changes, and is
// shared with the thread that decodes it. Making one only reads the frame headers and needs no sound device.
class AudioClip {
public:
    // Null when the bytes are not playable. A recording that was cut short is playable as far as it goes.
    static std::shared_ptr<const AudioClip> FromBytes(std::string bytes);

    // In seconds.
    float Length() const { return _length; }
    const std::string& Bytes() const { return _bytes; }

private:
    AudioClip(std::string bytes, float length) : _bytes(std::move(bytes)), _length(length) {}

    std::string _bytes;
    float _length;
};

} // namespace Platform
