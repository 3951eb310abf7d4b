#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// One baked recording. The file is relative to the audio folder.
struct SoundVariant {
    std::string file;
    float seconds = 0;
};

// A named sound: the recordings to choose from, and the rules that keep it from piling up.
struct SoundPack {
    std::string name;
    int voices = 1;                       // how many may sound at once
    float gap = 0;                        // seconds after a play in which further plays are dropped
    float pitchSpread = 0;                // semitones either way
    int priority = 0;                     // 0 is the din of battle; a sound never takes the voice of a higher one
    std::vector<SoundVariant> variants{}; // none stands for silence
};

// Every named sound, as listed by the baking tool. It knows their lengths, so nothing has to be decoded to keep track
// of what is playing. Pointers to packs stay valid as long as the catalogue.
class SoundCatalog {
public:
    // A row that cannot be read is logged and left out.
    static SoundCatalog Read(std::istream& rows);

    const SoundPack& Add(const SoundPack& pack) { return _packs.emplace(pack.name, pack).first->second; }
    const SoundPack* Find(std::string_view name) const;
    const auto& Packs() const { return _packs; }

private:
    std::map<std::string, SoundPack, std::less<>> _packs;
};

} // namespace Platform
