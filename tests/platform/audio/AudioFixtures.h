#pragma once

#include <filesystem>
#include <string>

#include "platform/storage/Folder.h"

namespace Platform {

// The game's own sounds, which the build bakes beside the programs.
inline Folder BakedAudio() {
    return Folder(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content/audio");
}

inline constexpr float Mp3FrameSeconds = 1152.0f / 44100;

// Silence as MPEG-1 layer III, 128 kbit/s at 44.1 kHz.
inline std::string SilentMp3(int frames) {
    std::string frame = "\xFF\xFB\x90\xC0";
    frame.resize(417);
    std::string bytes;
    while (frames-- > 0)
        bytes += frame;
    return bytes;
}

} // namespace Platform
