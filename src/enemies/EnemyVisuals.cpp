#include "enemies/EnemyVisuals.h"

#include "enemies/EnemyMovement.h"
#include "enemies/EnemyVisualData.h"

namespace Game {
namespace {

constexpr float BaseFramesPerSecond = 8;
constexpr float SpringUpTime = 0.3f;
constexpr float FlinchSquash = 0.14f;
constexpr float KeelOverAngle = 70;
constexpr float DeathHop = 0.45f; // world units
constexpr float ShadowAspect = 0.42f;

// Rises to 1, a little beyond, and settles.
float Overshoot(float t) {
    const float left = 1 - t;
    return 1 + left * left * (1.7f - 2.7f * left);
}

} // namespace

void EnemyVisuals::Initialize(const EnemyVisualData& data, float scale) {
    _bornAt = Now();
    _diedAt.reset();
    color.a = 1;
    shadow->color.a = 0; // until the body springs up
    flash.a = 0;
    if (data.texture.empty())
        return;

    const Sprite sheet(data.texture);
    SetSprite(sheet);
    _frameCount = std::clamp(data.numTilesX * data.numTilesY, 1, sheet.FrameCount());
    _framesPerSecond = data.animationSpeed * BaseFramesPerSecond;
    _firstFrame = Random::Cosmetic().Range(0.0f, static_cast<float>(_frameCount));

    const Vec2 stretch = data.spriteSizeAdjustment / EnemyVisualData::DrawnSize * scale;
    size = sheet.WorldSize() * stretch;
    sortOffset = -data.feet / Sprite::PixelsPerUnit * stretch.y;
    shadow->size = Vec2(1, ShadowAspect) * (data.shadowWidth / Sprite::PixelsPerUnit * stretch.x);
    shadow->offset = {0, sortOffset};
}

void EnemyVisuals::DieAnimation(std::function<void()> callback) {
    if (IsDying())
        return;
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
    return IsDying() ? Frame() : ToInt(_firstFrame + (Now() - _bornAt) * _framesPerSecond) % _frameCount;
}

Affine EnemyVisuals::Pose(float age, float dying) const {
    const float grown = Overshoot(Clamp01(age / SpringUpTime)) * (1 - 0.45f * dying * dying);
    const float squash = flash.a * FlinchSquash;
    const float fallen = 1 - (1 - dying) * (1 - dying);
    const float hop = DeathHop * 4 * fallen * (1 - fallen);

    // About the feet, and over backwards.
    const Vec2 feet{0, sortOffset};
    const float lean = (flipX ? -KeelOverAngle : KeelOverAngle) * fallen;
    return Affine::From(feet + Vec2(0, hop), lean, Vec2(1 + squash, 1 - squash) * grown) * Affine::From(-feet);
}

void EnemyVisuals::Draw(const DrawContext& context) {
    const float dying = _diedAt ? Clamp01(static_cast<float>(Clock::Now() - *_diedAt) / DieDelay) : 0;
    const auto age = static_cast<float>(Now() - _bornAt);
    if (IsDying())
        color.a = 1 - InverseLerp(0.35f, 0.9f, dying);
    shadow->color.a = color.a * Clamp01(age / SpringUpTime);
    flipX = IsMirrored();
    ShowFrame(WalkFrame());

    DrawContext posed = context;
    posed.localToWorld = context.localToWorld * Pose(age, dying);
    SpriteRenderer::Draw(posed);
}

} // namespace Game
