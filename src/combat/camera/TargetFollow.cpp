/*
 * Eases a camera towards its target each frame with a damped spring, then adds the shake, and
 * clamps to the map last so that the shake passes through the clamp too. The velocity is kept
 * between frames, while the position is read back from the host. A new target or offset skips the
 * easing and jumps.
 */
#include "combat/camera/TargetFollow.h"

#include "combat/camera/CameraManager.h"
#include "core/OrrowinLogger.h"
#include "enemies/world/MapManager.h"

namespace Game {

namespace {

// One exact step of a critically damped spring, so the motion is the same at every frame rate.
Vec3 SmoothDamp(Vec3 position, Vec3 goal, Vec3& velocity, float smoothTime, float seconds) {
    // Keeps a zero out of the division below, and drops the old velocity so that none is left if
    // damping is raised later.
    if (smoothTime <= 0) {
        velocity = {};
        return goal;
    }
    const float stiffness = 2 / smoothTime;
    const float decay = std::exp(-stiffness * seconds);
    // From rest, 1 unit off, with a smoothing time of 0.15 and a step of 0.15 seconds: stiffness
    // 13.3, drift 2, decay 0.135, so 3 * 0.135 = 0.41 units remain.
    const Vec3 error = position - goal;
    const Vec3 drift = (velocity + stiffness * error) * seconds;
    velocity = (velocity - stiffness * drift) * decay;
    return goal + (error + drift) * decay;
}

} // namespace

void TargetFollow::Start() {
    // Update uses the target unchecked, so without one the component switches itself off;
    // SetTarget then ignores the null.
    if (!_target) {
        OrrowinLogger::LogError("Target is not assigned to the TargetFollow script in '" + Host().name + "' !");
        SetEnabled(false);
    }
    SetTarget(_target);
}

void TargetFollow::Update() {
    Vec3 position = SmoothDamp(Host().Position(), DesiredPosition(), _velocity, damping, Clock::DeltaTime());
    // Depth is left alone: nothing would pull it back.
    if (const CameraManager* manager = CameraManager::Instance(); manager && manager->IsShaking)
        position += ToVec3(Random::Cosmetic().InsideUnitCircle() * manager->ShakeMagnitude);
    if (const MapManager* map = MapManager::Instance())
        position = map->ClampCameraPosition(position);
    Host().SetPosition(position);
}

void TargetFollow::SetTarget(SceneObject* target) {
    if (!target)
        return;
    _target = target;
    Host().SetPosition(DesiredPosition());
}

void TargetFollow::SetOffset(Vec3 newOffset) {
    offset = newOffset;
    SetTarget(_target);
}

Vec3 TargetFollow::DesiredPosition() const {
    return ToVec3(_target->Position2D(), Host().Position().z) + offset;
}

} // namespace Game
