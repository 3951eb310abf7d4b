#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/ParticleSettings.h"

namespace Platform {

// Live particles: their birth, motion and look, in whatever space their owner chooses. ParticleSystem puts them in the
// world; an interface can use one in layout pixels. Draws on the cosmetic random generator only.
class ParticleCloud {
public:
    // Born around `origin`, which also turns and scales them. Beyond the settings' maximum, new ones replace old ones.
    void Emit(const ParticleSettings& settings, int count, const Affine& origin);
    void Advance(const ParticleSettings& settings, float seconds);
    void Draw(DrawList& list, const ParticleSettings& settings, const Affine& toScreen, Color tint = {});
    void Clear() { _particles.clear(); }

    int Count() const { return static_cast<int>(_particles.size()); }

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        Vec2 size; // y is negative when mirrored
        float scale;
        float rotation;
        float spin;
        float age; // from 0 to 1
        float ageRate;
        float variant; // from 0 to 1: which frame
        Color color;
    };

    std::vector<Particle> _particles;
    size_t _nextReplaced = 0;
    Sprite _sprite;
};

} // namespace Platform
