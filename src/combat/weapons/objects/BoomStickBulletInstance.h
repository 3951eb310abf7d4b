#pragma once

#include <vector>

#include "combat/effects/VFXType.h"
#include "combat/weapons/objects/Bullet.h"
#include "core/pools/CachedPool.h"
#include "platform/Forward.h"

namespace Game {

class FlameEffect;

// A fire bottle. It is harmless in the air, bursts where it lands, and burns whatever stands there until its time is
// up. However it ends, its flames go with it.
class BoomStickBulletInstance : public PiercingBullet {
public:
    // Set by the builder
    Ref<SceneObject> picture;
    Ref<SpriteRenderer> puddle; // marks the ground that hurts

    explicit BoomStickBulletInstance(VFXType flame = VFXType::BoomstickFlame) : _flameVFXPool(EnumName(flame)) {}

    // The flight takes 1 / speed seconds, and the fire `duration`.
    virtual void StartMove(Vec2 target, float speed, float duration);
    void DestroyBulletInstance() override;

protected:
    virtual void OnFinishMove();
    virtual void SpawnFlameVFX();
    void StartFlame();

    std::vector<Ref<FlameEffect>> _spawnedFlameVFXs;

private:
    Routine Move(Vec2 target, float speed);
    Routine Burn();
    void SpawnExplosionVFX();
    void SpawnSmallFlameParticlesInCircle(int flameCount, float radius, float scale);
    // Recorded and placed on the bottle, but not lit. Null when the pool is empty.
    FlameEffect* TakeFlame();
    void ReturnFlames(float delay);

    float _duration = 0;
    Tween _rotateTween;
    std::vector<Ref<Game::PooledObject>> _flameEntries;
    CachedPool _flameVFXPool, _explosionVFXPool{EnumName(VFXType::BoomstickExplosion)};
};

// Lands without a burst, and its fire creeps back toward where it was thrown from. The damage stays behind.
class HellfireRingBulletInstance final : public BoomStickBulletInstance {
public:
    float Speed = 0.5f; // of the creep, in units a second

    HellfireRingBulletInstance() : BoomStickBulletInstance(VFXType::HellfireRingFlame) {}

    void StartMove(Vec2 target, float speed, float duration) override;

protected:
    void OnFinishMove() override { StartFlame(); }
    void SpawnFlameVFX() override;

private:
    Routine MoveFlameVFX();

    Vec2 _directionToCenter{};
};

} // namespace Game
