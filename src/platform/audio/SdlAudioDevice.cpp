#include "platform/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <condition_variable>
#include <deque>
#include <fstream>
#include <map>
#include <mutex>
#include <span>
#include <thread>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Mp3Decoder.h"
#include "platform/audio/VoiceMixer.h"
#include "platform/base/Console.h"

namespace Platform {
namespace {

// 23 ms: short enough for a shot to sound with its flash, long enough to survive a busy machine.
constexpr int BufferFrames = 1024;
// The most that the sound effects take decoded, besides those playing: 24 s of one channel, more than the sounds of a
// fight. The rest wait as the bytes of their files (74 s of sound in 1.1 MB) and are decoded again when played, which
// takes a millisecond or two of the worker's time.
constexpr std::size_t DecodedBudget = 2 << 20;

// Closes the source. What cannot be decoded is silent. A sound whose sides are the same everywhere keeps one.
Samples Decode(SDL_RWops* source) {
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV_RW(source, 1), Mix_FreeChunk);
    if (!chunk)
        return {};
    const std::span stereo(reinterpret_cast<const std::int16_t*>(chunk->abuf), chunk->alen / sizeof(std::int16_t));
    bool isMono = true;
    for (std::size_t at = 0; at + 1 < stereo.size() && isMono; at += 2)
        isMono = stereo[at] == stereo[at + 1];
    if (!isMono)
        return Samples(stereo.begin(), stereo.end());
    Samples mono(stereo.size() / 2);
    for (std::size_t at = 0; at < mono.size(); ++at)
        mono[at] = stereo[2 * at];
    mono.channels = 1;
    return mono;
}

void ReportIfMissing(const std::filesystem::path& file) {
    if (std::error_code error; !std::filesystem::exists(file, error))
        Console::LogError("The sound file " + file.string() + " is missing");
}

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

Samples DecodeBytes(const std::string& bytes) {
    return Decode(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

bool IsReady(const std::shared_future<Samples>& samples) {
    return samples.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// Runs jobs on a thread of its own, in the order asked. Jobs not yet begun are dropped when it is destroyed.
class Worker {
public:
    template <class Call>
    auto Add(Call call) {
        std::packaged_task<decltype(call())()> task(std::move(call));
        auto result = task.get_future();
        const std::scoped_lock lock(_mutex);
        _jobs.emplace_back(std::move(task));
        _jobAdded.notify_one();
        return result;
    }

private:
    using Job = std::packaged_task<void()>;

    void Work(const std::stop_token& stop) {
        std::unique_lock lock(_mutex);
        while (_jobAdded.wait(lock, stop, [this] { return !_jobs.empty(); }) && !stop.stop_requested()) {
            Job job = std::move(_jobs.front());
            _jobs.pop_front();
            lock.unlock();
            job();
            lock.lock();
        }
        SDL_TLSCleanup(); // SDL frees its last error message only on threads of its own
    }

    std::mutex _mutex;
    std::condition_variable_any _jobAdded;
    std::deque<Job> _jobs;
    std::jthread _thread{[this](const std::stop_token& stop) { Work(stop); }};
};

// Holds the sound output open for as long as it lives.
struct Output {
    Output() {
        isOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3) != 0 &&
                 Mix_OpenAudioDevice(VoiceMixer::SampleRate, AUDIO_S16SYS, 2, BufferFrames, nullptr, 0) == 0;
    }
    ~Output() {
        if (isOpen)
            Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool isOpen;
};

// SDL_mixer streams the music and decodes. Its channels can neither change pitch nor limit their sum, so the voices
// are laid over its output by a VoiceMixer, on SDL's audio thread.
class SdlAudioDevice final : public AudioDevice {
public:
    SdlAudioDevice() {
        if (IsOpen())
            Mix_SetPostMix(Render, this);
    }
    ~SdlAudioDevice() override {
        if (IsOpen())
            Mix_SetPostMix(nullptr, nullptr);
    }

    bool IsOpen() const { return _output.isOpen; }

    void Preload(const std::filesystem::path& file) override { EffectOf(file); }

    void StartFile(const Voice& voice, const std::filesystem::path& file) override { Start(voice, SamplesOf(file)); }

    void StartClip(const Voice& voice, std::shared_ptr<const AudioClip> clip) override {
        Start(voice, _worker.Add([clip = std::move(clip)] {
            return clip->Bytes().starts_with("OggS") ? DecodeBytes(clip->Bytes())
                                                     : DecodeMp3(clip->Bytes(), clip->Length());
        }));
    }

    std::size_t DecodedBytes() const override {
        std::size_t bytes = 0;
        for (const auto& [_, effect] : _effects)
            if (effect.samples.valid() && IsReady(effect.samples))
                bytes += effect.samples.get().size() * sizeof(std::int16_t);
        return bytes;
    }

    void Stop(VoiceId id) override {
        const std::scoped_lock lock(_mixerMutex);
        _mixer.Stop(id);
    }

    // SDL_mixer holds its lock while it decodes, so changing the music here would stall the frame.
    void StartMusic(const std::filesystem::path& file, double position) override {
        ReportIfMissing(file);
        _worker.Add([this, file, position] {
            _music.reset(Mix_LoadMUS(file.c_str()));
            if (_music)
                Mix_FadeInMusicPos(_music.get(), /*loops=*/-1, /*ms=*/0, position);
        });
    }

    void StopMusic() override {
        _worker.Add([this] { _music.reset(); });
    }

    void SetGain(AudioBus bus, float gain) override {
        const std::scoped_lock lock(_mixerMutex);
        _mixer.SetGain(bus, gain);
    }

private:
    static void Render(void* self, Uint8* stream, int bytes) {
        auto& device = *static_cast<SdlAudioDevice*>(self);
        const std::scoped_lock lock(device._mixerMutex);
        device._mixer.Render({reinterpret_cast<std::int16_t*>(stream), bytes / sizeof(std::int16_t)});
    }

    void Start(const Voice& voice, std::shared_future<Samples> samples) {
        const std::scoped_lock lock(_mixerMutex);
        _mixer.Start(voice, std::move(samples));
    }

    // A sound effect: its file's bytes, read once, and its samples while they are among those played last.
    struct Effect {
        std::shared_future<std::string> bytes;
        std::shared_future<Samples> samples;
        std::uint64_t playedAt = 0;
    };

    Effect& EffectOf(const std::filesystem::path& file) {
        Effect& effect = _effects[file];
        if (!effect.bytes.valid()) {
            ReportIfMissing(file);
            effect.bytes = _worker.Add([file] { return ReadBytes(file); });
        }
        return effect;
    }

    std::shared_future<Samples> SamplesOf(const std::filesystem::path& file) {
        Effect& effect = EffectOf(file);
        effect.playedAt = ++_plays;
        if (effect.samples.valid())
            return effect.samples;
        effect.samples = _worker.Add([bytes = effect.bytes] { return DecodeBytes(bytes.get()); });
        std::shared_future<Samples> samples = effect.samples;
        KeepWithinBudget();
        return samples;
    }

    // Lets go of the samples played longest ago. A voice that plays them keeps them until it ends.
    void KeepWithinBudget() {
        std::vector<Effect*> decoded;
        std::size_t bytes = 0;
        for (auto& [_, effect] : _effects) {
            if (effect.samples.valid() && IsReady(effect.samples)) {
                decoded.push_back(&effect);
                bytes += effect.samples.get().size() * sizeof(std::int16_t);
            }
        }
        std::ranges::sort(decoded, {}, &Effect::playedAt);
        for (Effect* effect : decoded) {
            if (bytes <= DecodedBudget)
                break;
            bytes -= effect->samples.get().size() * sizeof(std::int16_t);
            effect->samples = {};
        }
    }

    Output _output; // first, so that it closes after everything that uses it
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> _music{nullptr, Mix_FreeMusic}; // the worker's
    std::map<std::filesystem::path, Effect> _effects;
    std::uint64_t _plays = 0;
    std::mutex _mixerMutex;
    VoiceMixer _mixer;
    Worker _worker; // last, so that it ends before what its jobs use
};

void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// On a machine without a sound card ALSA prints a screenful of its own before SDL reports the cause in one line.
void SilenceAlsa() {
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))
        reinterpret_cast<int (*)(decltype(&IgnoreAlsaMessage))>(setHandler)(IgnoreAlsaMessage);
}

} // namespace

std::unique_ptr<AudioDevice> OpenAudioDevice() {
    SilenceAlsa();
    auto device = std::make_unique<SdlAudioDevice>();
    if (device->IsOpen())
        return device;
    Console::LogWarning(std::string("No sound device, so the game is silent: ") + SDL_GetError());
    return std::make_unique<AudioDevice>();
}

} // namespace Platform
