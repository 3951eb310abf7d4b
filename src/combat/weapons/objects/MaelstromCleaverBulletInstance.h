#pragma once

#include "combat/weapons/objects/Bullet.h"

namespace Game {

// A blade that winds outward round its moving thrower, whistling as it goes.
class MaelstromCleaverBulletInstance final : public PiercingBullet {
public:
    Ref<SceneObject> spriteTransform; // set by the builder

    // Outward at `speed` units and counter-clockwise at `rotationSpeed` degrees a second, until `maxDistance`.
    void StartMove(Vec2 initialDirection, SceneObject& center, float speed, float rotationSpeed, float maxDistance);
    void SetUsingLifespan(bool) override { IsUsingLifespan = false; }

private:
    static constexpr float SpinPeriod = 1;
    static constexpr float SoundSpacing = 0.5f; // units of outward travel

    Routine Move(float angle, Ref<SceneObject> center, float speed, float rotationSpeed, float maxDistance);
};

} // namespace Game
