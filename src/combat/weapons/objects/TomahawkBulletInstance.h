#pragma once

#include "combat/weapons/objects/Bullet.h"
#include "platform/Forward.h"

namespace Game {

// An axe on a rope: it eases out to a point, is hauled back ever faster, and flies on past its thrower.
class TomahawkBulletInstance final : public PiercingBullet {
public:
    // Set by the builder
    Ref<SceneObject> spriteTransform;
    Ref<LineRenderer> rope;

    // The way out takes duration / speed seconds.
    void StartMove(Vec2 target, Vec2 oppositeDirection, float speed, float duration);

    void LateUpdate() override;

protected:
    void HitEnemy(EnemyBase& enemy, DamageType type) override;

private:
    static constexpr float SpinPeriod = 1;
    static constexpr float PullPerSpeed = 16;

    Routine Move(Vec2 target, float speed, float duration);
    Routine ReverseMove(float speed);

    Vec2 _pullDirection{};
};

} // namespace Game
