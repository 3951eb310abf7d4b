/*
 * Grants voices by a clock that moves only in Advance. Claim and Reserve hand out ids and record
 * when each play ends; expired entries are simply forgotten, whereas Stop also tells the device.
 * New entries go to the back, which keeps the oldest in front.
 */
#include "platform/audio/VoicePool.h"

#include <algorithm>
#include <limits>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/SoundCatalog.h"

namespace Platform {

VoiceId VoicePool::Claim(const SoundPack& pack, float seconds) {
    History& history = _history[&pack];
    // The gap is tested first, so a play dropped by it cuts off no older sound. A refused play
    // starts no new gap.
    if (_now < history.gapEndsAt || !MakeRoomFor(pack))
        return VoiceId::None;
    ++history.plays;
    history.gapEndsAt = _now + pack.gap;
    return Add(&pack, seconds);
}

void VoicePool::Stop(VoiceId id) {
    if (std::erase_if(_voices, [id](const Entry& voice) { return voice.id == id; }) > 0)
        _device.Stop(id);
}

void VoicePool::Advance(float seconds) {
    _now += seconds;
    std::erase_if(_voices, [this](const Entry& voice) { return voice.endsAt <= _now; });
}

bool VoicePool::IsPlaying(VoiceId id) const {
    return std::ranges::find(_voices, id, &Entry::id) != _voices.end();
}

int VoicePool::CountOf(const SoundPack& pack) const {
    return static_cast<int>(std::ranges::count(_voices, &pack, &Entry::pack));
}

int VoicePool::PlaysOf(const SoundPack& pack) const {
    const auto found = _history.find(&pack);
    return found != _history.end() ? found->second.plays : 0;
}

bool VoicePool::MakeRoomFor(const SoundPack& pack) {
    // At its own limit a pack replaces its oldest play, even when the pool has room.
    if (CountOf(pack) >= pack.voices) {
        Stop(std::ranges::find(_voices, &pack, &Entry::pack)->id);
    } else if (Count() >= Capacity) {
        const auto priority = [](const Entry& voice) {
            return voice.pack ? voice.pack->priority : std::numeric_limits<int>::max();
        };
        // Among equal priorities min returns the first, hence the oldest: with 2, 0, 0 the second
        // entry goes.
        const Entry oldestOfTheLeast = std::ranges::min(_voices, {}, priority);
        if (priority(oldestOfTheLeast) > pack.priority)
            return false;
        Stop(oldestOfTheLeast.id);
    }
    return true;
}

VoiceId VoicePool::Add(const SoundPack* pack, float seconds) {
    // Counting up before use keeps 0 free for None.
    _voices.push_back({VoiceId{++_lastId}, pack, _now + seconds});
    return _voices.back().id;
}

} // namespace Platform
