#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/audio/Voice.h"

namespace Platform {

class AudioDevice;
struct SoundPack;

// Decides which sounds get a voice, and knows what is playing. It goes by the recordings' lengths and never asks the
// device, so the game behaves the same with and without one.
class VoicePool {
public:
    static constexpr int Capacity = 24;

    explicit VoicePool(AudioDevice& device) : _device(device) {}

    // A voice for one play of a named sound, taken from an older sound if need be. None when the play comes within the
    // sound's gap, or when every voice is held by something more important.
    VoiceId Claim(const SoundPack& pack, float seconds);
    // A voice that is always granted and never taken away: for speech.
    VoiceId Reserve(float seconds) { return Add(nullptr, seconds); }
    void Stop(VoiceId id);
    void Advance(float seconds);

    bool IsPlaying(VoiceId id) const;
    int Count() const { return static_cast<int>(_voices.size()); }
    int CountOf(const SoundPack& pack) const;
    // Plays that were granted a voice so far.
    int PlaysOf(const SoundPack& pack) const;

private:
    struct Entry {
        VoiceId id;
        const SoundPack* pack; // null for a reserved voice
        double endsAt;
    };

    struct History {
        int plays = 0;
        double gapEndsAt = 0;
    };

    bool MakeRoomFor(const SoundPack& pack);
    VoiceId Add(const SoundPack* pack, float seconds);

    AudioDevice& _device;
    std::vector<Entry> _voices; // oldest first
    std::map<const SoundPack*, History> _history;
    std::uint64_t _lastId = 0;
    double _now = 0;
};

} // namespace Platform
