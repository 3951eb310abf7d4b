#pragma once

#include <filesystem>
#include <map>
#include <string_view>

namespace Platform {

class AudioDevice;
struct SoundPack;

// Layered background music. Each layer holds one looping track, and the highest layer that holds one is heard. A
// change fades the old track out and then the new one in, since two tunes at once would clash. Going straight back to
// the track heard before resumes it, so a tune that menus keep interrupting still gets past its first bars.
class MusicPlayer {
public:
    MusicPlayer(AudioDevice& device, std::filesystem::path folder) : _device(device), _folder(std::move(folder)) {}

    // Null empties the layer.
    void Set(int layer, const SoundPack* track);
    // Whether a layer holds the track, be it heard, covered or still waiting for the fade.
    bool Holds(std::string_view track) const;
    // The track of the highest layer, or null.
    const SoundPack* Top() const { return _layers.empty() ? nullptr : _layers.rbegin()->second; }

    void Advance(float seconds);
    // The factor that the fade puts on the music, from 0 to 1.
    float Fade() const { return _fade; }

private:
    struct Cue {
        const SoundPack* track = nullptr;
        double position = 0; // seconds played, over all loops
    };

    bool IsSounding() const;
    void SwitchTo(const SoundPack* track);

    AudioDevice& _device;
    std::filesystem::path _folder;
    std::map<int, const SoundPack*> _layers;
    Cue _current, _previous;
    float _fade = 0;
};

} // namespace Platform
