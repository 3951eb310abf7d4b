#pragma once

#include "combat/weapons/objects/Bullet.h"

namespace Game {

// An arrow that flies through enemies and bounces inside a box round its archer, for the weapon's duration.
class AngelsArrowBulletInstance final : public PiercingBullet {
public:
    float distanceX = 10, distanceY = 20; // half the box

    // Its body has its velocity already.
    void StartMove() { StartRoutine(Move()); }
    float Lifespan() const override;

private:
    Routine Move();
};

} // namespace Game
