#pragma once

#include <functional>
#include <optional>

#include "core/Prelude.h"
#include "platform/render/SpriteRenderer.h"

namespace Game {

class EnemyMovement;
struct EnemyVisualData;

// The picture of a pooled enemy. Its frame and facing are worked out from the clock as it is drawn, so a crowd costs
// the update nothing and an enemy off screen costs nothing at all. A dying enemy keeps its last frame.
class EnemyVisuals final : public SpriteRenderer {
public:
    static constexpr float DieDelay = 0.5f; // seconds of engine time, so it also passes during a pause

    Ref<EnemyMovement> movement;

    // For each life. A kind without a sheet keeps the picture of the life before.
    void Initialize(const EnemyVisualData& data, float scale);
    // Calls back after DieDelay, unless this life ends first. Does nothing when it is dying already.
    void DieAnimation(std::function<void()> callback);

    bool IsDying() const { return _diedAt.has_value(); }
    bool IsMirrored() const;
    int WalkFrame() const;

    void Draw(const DrawContext& context) override;

private:
    Routine CallAfterDeath(std::function<void()> callback);

    double _bornAt = 0;            // on the drawable's clock
    std::optional<double> _diedAt; // on the engine's
    float _framesPerSecond = 0;
    int _frameCount = 1;
    float _firstFrame = 0; // differs between enemies, or a crowd would march in step
};

} // namespace Game
