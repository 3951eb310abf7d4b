/*
 * Advance drives every change: while the top track differs from the current one the fade falls to
 * 0, then SwitchTo changes the device's music and the fade rises again. Set only edits the layers.
 */
#include "platform/audio/MusicPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/SoundCatalog.h"

namespace Platform {
namespace {

constexpr float FadeOutSeconds = 0.3f;
constexpr float FadeInSeconds = 0.5f;

} // namespace

void MusicPlayer::Set(int layer, const SoundPack* track) {
    if (track)
        _layers[layer] = track;
    else
        _layers.erase(layer);
}

bool MusicPlayer::Holds(std::string_view track) const {
    return std::ranges::any_of(_layers, [track](const auto& layer) { return layer.second->name == track; });
}

void MusicPlayer::Advance(float seconds) {
    _current.position += seconds;
    if (Top() == _current.track)
        _fade = IsSounding() ? std::min(1.0f, _fade + seconds / FadeInSeconds) : 0;
    else if (_fade > 0)
        _fade = std::max(0.0f, _fade - seconds / FadeOutSeconds);
    else
        SwitchTo(Top());
}

bool MusicPlayer::IsSounding() const {
    return _current.track && !_current.track->variants.empty();
}

void MusicPlayer::SwitchTo(const SoundPack* track) {
    // After the swap the current cue is the one before. If that is the wanted track it keeps its
    // position; otherwise a new cue starts at 0.
    std::swap(_current, _previous);
    if (_current.track != track)
        _current = {.track = track};
    if (!IsSounding()) {
        _device.StopMusic();
        return;
    }
    const SoundVariant& recording = track->variants.front();
    // The position counts all loops, so 70 s into a recording of 30 s resumes at 10 s.
    _device.StartMusic(_folder / recording.file, std::fmod(_current.position, recording.seconds));
}

} // namespace Platform
