#pragma once

#include "combat/weapons/objects/Bullet.h"
#include "platform/Forward.h"

namespace Game {

// A shock ring that grows out of its character and throws every enemy that it reaches straight outward.
class KnockbackBulletInstance final : public PiercingBullet {
public:
    Ref<SpriteRenderer> picture; // set by the builder

    // From nothing to that scale, and then it ends. The ring runs this itself, so an early end stops it.
    void StartGrowing(float maxValue, float duration) { StartRoutine(ScaleBullet(maxValue, duration)); }

protected:
    void HitEnemy(EnemyBase& enemy, DamageType type) override { OnHitEnemy(enemy, CollisionDirection(&enemy), type); }

private:
    Routine ScaleBullet(float maxValue, float duration);
};

} // namespace Game
