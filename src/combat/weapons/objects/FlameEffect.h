#pragma once

#include <array>

#include "core/Prelude.h"
#include "platform/Forward.h"

namespace Game {

// A pooled group of five fires, which a burst bottle arranges and lights.
class FlameEffect final : public Component {
public:
    static constexpr int FireCount = 5;
    static constexpr std::array<Vec2, FireCount> OriginalParticlePositions{
        {{-1, 2.5f}, {1, 2.5f}, {0, 1.5f}, {-1, 0.5f}, {1, 0.5f}}};

    // Set by the builder
    std::array<Ref<ParticleSystem>, FireCount> fires;

    // Puts it there with its fires out and back in their cluster.
    void Reset(Vec2 position);
    void Light(float duration);
    // The flames that are up gutter out.
    void Stop();
};

} // namespace Game
