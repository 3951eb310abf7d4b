#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/Voice.h"
#include "platform/scene/Module.h"

namespace Platform {

class AudioClip;
class AudioDevice;

// Plays the named sounds and the background music of content/audio, none of it positional:
//
//     Engine::Get<AudioService>().Play("sfx/Coin");
//
// Callers never ration their calls: each sound's own rules decide whether a play is heard. It runs on engine time, so
// sounds go on while the game is paused, and it keeps track of what is playing with or without a device. An empty name
// is ignored; an unknown one is logged once and is silent.
class AudioService final : public Module {
public:
    // Has no sounds and takes every name for a silent one: what an engine gets whose launcher installs none.
    AudioService();
    // The folder is the baked one, "<content>/audio". Pass OpenAudioDevice() to be heard; sounds are then decoded in
    // the background.
    explicit AudioService(const std::string& folder);
    AudioService(const std::string& folder, std::unique_ptr<AudioDevice> device);
    ~AudioService() override;

    // None when the play was dropped.
    VoiceId Play(std::string_view sound);
    // Is never dropped, nor cut off by other sounds.
    VoiceId Play(std::shared_ptr<const AudioClip> clip, AudioBus bus);
    void Stop(VoiceId voice);
    bool IsPlaying(VoiceId voice) const;
    bool IsPlaying(std::string_view sound) const;

    // Loops a track on a layer, in place of that layer's track; the highest layer is heard. Changes are faded, and
    // asking for the track that is playing changes nothing. Music outlasts scenes.
    void PlayMusic(std::string_view track, int layer = 0);
    void StopMusic(int layer = 0);
    // True from the moment that the track is asked for.
    bool IsMusicPlaying(std::string_view track) const;
    // The track of the highest layer; empty without one.
    std::string_view CurrentMusic() const;

    AudioMixer& MasterMixer() { return _mixer; }

    // Whether the content has a sound or track of that name.
    bool Has(std::string_view name) const;
    // How often the sound has been heard since launch; dropped plays do not count.
    int PlayCount(std::string_view sound) const;
    int VoiceCount() const;

    void OnFrame(FramePhase phase) override;

private:
    struct State;

    std::unique_ptr<State> _state;
    AudioMixer _mixer;
};

} // namespace Platform
