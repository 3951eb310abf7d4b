/*
 * Turns requests by name into voices and music tracks, and passes to the device only what should
 * sound. A name is looked up in the catalogue, the VoicePool decides whether the play gets a
 * voice, and the device then starts the file under that voice's id. Music requests only change the
 * MusicPlayer's layers. Once a frame, in LateUpdate, OnFrame advances both and sends each bus its
 * gain, so volume changes reach the device there.
 */
#include "platform/audio/AudioService.h"

#include <cmath>
#include <fstream>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/MusicPlayer.h"
#include "platform/audio/SoundCatalog.h"
#include "platform/audio/VoicePool.h"
#include "platform/base/Console.h"
#include "platform/base/Random.h"
#include "platform/scene/Clock.h"

namespace Platform {

// Members are initialised in the order of declaration, and voices and music are bound to the
// device, so device and folder must stay above them.
struct AudioService::State {
    State(const std::string& folder, std::unique_ptr<AudioDevice> device) : folder(folder), device(std::move(device)) {}

    // Adds nothing and logs nothing, so the const queries can ask for any name without leaving a
    // trace.
    const SoundPack* Find(std::string_view name) const {
        const SoundPack* pack = catalog.Find(name);
        return pack ? pack : unknown.Find(name);
    }

    const SoundPack& FindOrSilence(std::string_view name) {
        if (const SoundPack* pack = Find(name))
            return *pack;
        // A missing catalogue has been reported already.
        if (!catalog.Packs().empty())
            Console::LogError("There is no sound named " + std::string(name));
        // The empty pack answers the next search for this name, which keeps the error from being
        // repeated. MusicPlayer holds on to pointers to packs, so a pack must keep its address
        // while others are added.
        return unknown.Add({.name = std::string(name)});
    }

    std::filesystem::path folder;
    std::unique_ptr<AudioDevice> device;
    SoundCatalog catalog;
    SoundCatalog unknown; // names that were asked for in vain
    VoicePool voices{*device};
    MusicPlayer music{*device, folder};
};

AudioService::AudioService() : _state(std::make_unique<State>("", std::make_unique<AudioDevice>())) {}

AudioService::AudioService(const std::string& folder) : AudioService(folder, std::make_unique<AudioDevice>()) {}

AudioService::AudioService(const std::string& folder, std::unique_ptr<AudioDevice> device)
    : _state(std::make_unique<State>(folder, std::move(device))) {
    const std::filesystem::path listing = _state->folder / "catalog.txt";
    std::ifstream rows(listing);
    if (!rows)
        Console::LogError("Cannot read " + listing.string() + ", so the game is silent");
    _state->catalog = SoundCatalog::Read(rows);

    for (const auto& [name, pack] : _state->catalog.Packs())
        if (!name.starts_with("music/")) // which is streamed
            for (const SoundVariant& variant : pack.variants)
                _state->device->Preload(_state->folder / variant.file);
}

// Defined here because State is incomplete in the header, where the unique_ptr could not delete
// it.
AudioService::~AudioService() = default;

VoiceId AudioService::Play(std::string_view sound) {
    if (sound.empty())
        return VoiceId::None;
    const SoundPack& pack = _state->FindOrSilence(sound);
    // A silent sound still goes through the pool, with a length of 0, but the device is never
    // asked to start it.
    if (pack.variants.empty())
        return _state->voices.Claim(pack, 0);

    RandomGenerator& random = Random::Cosmetic();
    // The index stays in bounds only because the integer Range leaves out its upper end.
    const SoundVariant& variant = pack.variants[random.Range(0, static_cast<int>(pack.variants.size()))];
    // The spread is in semitones, twelve to a doubling of speed. With a spread of 2 the speed lies
    // between about 0.89 and 1.12, and at 1.12 a recording of 1 s holds its voice for only 0.89 s.
    const float speed = std::exp2(random.Range(-pack.pitchSpread, pack.pitchSpread) / 12);
    const VoiceId id = _state->voices.Claim(pack, variant.seconds / speed);
    if (id != VoiceId::None)
        _state->device->StartFile({.id = id, .speed = speed, .isDin = pack.priority == 0},
                                  _state->folder / variant.file);
    return id;
}

VoiceId AudioService::Play(std::shared_ptr<const AudioClip> clip, AudioBus bus) {
    if (!clip)
        return VoiceId::None;
    // Reserve takes no pack, so no sound's rules apply, and the id goes to the device without a
    // test for None.
    const VoiceId id = _state->voices.Reserve(clip->Length());
    _state->device->StartClip({.id = id, .bus = bus}, std::move(clip));
    return id;
}

void AudioService::Stop(VoiceId voice) {
    _state->voices.Stop(voice);
}

bool AudioService::IsPlaying(VoiceId voice) const {
    return _state->voices.IsPlaying(voice);
}

bool AudioService::IsPlaying(std::string_view sound) const {
    const SoundPack* pack = _state->Find(sound);
    return pack && _state->voices.CountOf(*pack) > 0;
}

void AudioService::PlayMusic(std::string_view track, int layer) {
    if (!track.empty())
        _state->music.Set(layer, &_state->FindOrSilence(track));
}

void AudioService::StopMusic(int layer) {
    _state->music.Set(layer, nullptr);
}

bool AudioService::IsMusicPlaying(std::string_view track) const {
    return _state->music.Holds(track);
}

std::string_view AudioService::CurrentMusic() const {
    const SoundPack* track = _state->music.Top();
    return track ? std::string_view(track->name) : std::string_view();
}

// Leaves out the unknown names, which have packs of their own once they were asked for.
bool AudioService::Has(std::string_view name) const {
    return _state->catalog.Find(name) != nullptr;
}

int AudioService::PlayCount(std::string_view sound) const {
    const SoundPack* pack = _state->Find(sound);
    return pack ? _state->voices.PlaysOf(*pack) : 0;
}

int AudioService::VoiceCount() const {
    return _state->voices.Count();
}

void AudioService::OnFrame(FramePhase phase) {
    if (phase != FramePhase::LateUpdate)
        return;
    // The music advances before its fade is read, so the gain below belongs to this frame. A music
    // gain of 0.1 halfway through a fade is sent as 0.05.
    _state->voices.Advance(Clock::DeltaTime());
    _state->music.Advance(Clock::DeltaTime());
    for (const AudioBus bus : {AudioBus::Sfx, AudioBus::Music, AudioBus::Voice})
        _state->device->SetGain(bus, _mixer.Gain(bus) * (bus == AudioBus::Music ? _state->music.Fade() : 1));
}

} // namespace Platform
