/*
 * Moves a blade along a spiral by keeping its angle and distance from the thrower and advancing
 * both each frame. The blade ends itself when it reaches the greatest distance or its thrower is
 * gone.
 */
#include "combat/weapons/objects/MaelstromCleaverBulletInstance.h"

#include "combat/weapons/Weapon.h"
#include "core/time/TimeService.h"

namespace Game {

void MaelstromCleaverBulletInstance::StartMove(Vec2 initialDirection, SceneObject& center, float speed,
                                               float rotationSpeed, float maxDistance) {
    Weapon->PlayWeaponAudio();
    Spin(*spriteTransform, SpinPeriod);
    StartRoutine(Move(AngleOf(initialDirection), center, speed, rotationSpeed, maxDistance));
}

Routine MaelstromCleaverBulletInstance::Move(float angle, Ref<SceneObject> center, float speed, float rotationSpeed,
                                             float maxDistance) {
    const TimeService& time = Services::Get<TimeService>();
    // Starts from the distance at which it was placed. From 1 unit at speed 4, a maxDistance of 9
    // takes two seconds.
    float distance = Distance(Host().Position2D(), center->Position2D());
    // With no lifespan to end it, a blade that made no headway would stay for good.
    while (center && speed > 0 && distance < maxDistance) {
        distance += speed * time.DeltaTime();
        angle += rotationSpeed * time.DeltaTime();
        // Measured from where the thrower is now, so the whole spiral travels with him.
        Host().SetPosition(center->Position() + ToVec3(DirectionOf(angle) * distance));
        if (time.DeltaTime() > std::fmod(distance, SoundSpacing))
            Weapon->PlayWeaponAudio();
        co_await NextFrame();
    }
    DestroyBulletInstance();
}

} // namespace Game
