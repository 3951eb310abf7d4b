/*
 * Draws a pooled enemy's walk cycle from stored times instead of a per-frame update. Initialize
 * keeps a birth time, a frame rate and a random starting frame, and Draw works the current frame
 * out from them. DieAnimation freezes that frame and starts the routine that calls back after
 * DieDelay.
 */
#include "enemies/EnemyVisuals.h"

#include "enemies/EnemyMovement.h"
#include "enemies/EnemyVisualData.h"

namespace Game {
namespace {

constexpr float BaseFramesPerSecond = 8;

} // namespace

void EnemyVisuals::Initialize(const EnemyVisualData& data, float scale) {
    _bornAt = Now();
    _diedAt.reset();
    if (data.texture.empty())
        return;

    const Sprite sheet(data.texture);
    SetSprite(sheet);
    _frameCount = std::clamp(data.numTilesX * data.numTilesY, 1, sheet.FrameCount());
    _framesPerSecond = data.animationSpeed * BaseFramesPerSecond;
    _firstFrame = Random::Cosmetic().Range(0.0f, static_cast<float>(_frameCount));

    // An adjustment of 0.57 with a scale of 1 gives a stretch of 1, the sheet's own size.
    const Vec2 stretch = data.spriteSizeAdjustment / EnemyVisualData::DrawnSize * scale;
    size = sheet.WorldSize() * stretch;
    sortOffset = -sheet.Pivot().y * size.y; // it stands on the bottom of its frame
}

void EnemyVisuals::DieAnimation(std::function<void()> callback) {
    if (IsDying())
        return;
    // This must come before _diedAt is set, because from then on WalkFrame returns whatever frame
    // is showing.
    ShowFrame(WalkFrame());
    _diedAt = Clock::Now();
    StartRoutine(CallAfterDeath(std::move(callback)));
}

Routine EnemyVisuals::CallAfterDeath(std::function<void()> callback) {
    co_await WaitForSeconds(DieDelay);
    if (callback)
        callback();
}

bool EnemyVisuals::IsMirrored() const {
    return movement->velocity.x < 0;
}

int EnemyVisuals::WalkFrame() const {
    // With _firstFrame at 2 and six frames at 8 a second, one second of life gives 10 % 6, frame
    // 4.
    return IsDying() ? Frame() : ToInt(_firstFrame + (Now() - _bornAt) * _framesPerSecond) % _frameCount;
}

void EnemyVisuals::Draw(const DrawContext& context) {
    flipX = IsMirrored();
    ShowFrame(WalkFrame());
    SpriteRenderer::Draw(context);
}

} // namespace Game
