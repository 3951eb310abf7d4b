/*
 * Runs the camera's zooms, shakes, glides and celebrations. Zooms and glides are tweens; shakes
 * and celebrations are routines that set a state, wait in gameplay time, clear it and then call
 * back. For a shake this code only publishes IsShaking and ShakeMagnitude and does not move the
 * camera itself. Start must have run before ZoomOut or Reset, which rely on the values it records.
 */
#include "combat/camera/CameraManager.h"

#include "combat/camera/ScriptableCameraConfig.h"
#include "combat/camera/TargetFollow.h"
#include "core/OrrowinLogger.h"
#include "core/assets/ConfigMap.h"
#include "core/time/WaitForSecondsGameplay.h"
#include "flow/GameEvents.h"
#include "platform/render/Vignette.h"
#include "platform/tween/Tweens.h"

namespace Game {

void CameraManager::OnEnable() {
    GameEvents::OnGameStart.Subscribe(this, &CameraManager::StartZoomOut);
}

void CameraManager::OnDisable() {
    GameEvents::OnGameStart.Unsubscribe(this);
}

void CameraManager::Start() {
    _originalOrthographicSize = mainCamera->orthographicSize;
    // The volume is optional; without a vignette Reset leaves that part out.
    _vignette = volume ? volume->Get<Vignette>() : nullptr;
    if (_vignette)
        _originalVignetteIntensity = _vignette->intensity;
}

void CameraManager::StartZoomOut() {
    const ScriptableCameraConfig& config = *ConfigMap::cameraConfig;
    // The camera jumps to the configured size and eases back to the one it had: with 8 before and
    // 5 configured, it leaps to 5 and widens to 8.
    const float target = std::exchange(mainCamera->orthographicSize, config.StartZoomOutCameraSize);
    _zoomTween = ZoomTo(target, config.StartZoomOutDuration);
}

void CameraManager::ZoomOut(float zoomValue, float duration) {
    OrrowinLogger::Log(
        fmt::format("ZoomOut: {} {} _originalOrthographicSize {}", zoomValue, duration, _originalOrthographicSize));
    // Measured from the recorded size, so repeated calls do not add up: from 8, a zoom of 2 ends
    // at 10 each time. BossZoomOut counts from the present size instead.
    ZoomTo(_originalOrthographicSize + zoomValue, duration);
}

void CameraManager::BossZoomOut() {
    const ScriptableCameraConfig& config = *ConfigMap::cameraConfig;
    ZoomTo(mainCamera->orthographicSize + config.BossZoomOutValue, config.BossZoomOutDuration);
}

Tween CameraManager::ZoomTo(float size, float duration) {
    const auto resize = [this](float now) { mainCamera->orthographicSize = now; };
    return Tweens::To(this, mainCamera->orthographicSize, size, duration, resize).SetEase(Ease::InOutSine);
}

void CameraManager::ResetSmooth() {
    _zoomTween.Kill();
}

void CameraManager::Reset() {
    mainCamera->orthographicSize = _originalOrthographicSize;
    if (_vignette)
        _vignette->intensity = _originalVignetteIntensity;
    _zoomTween.Kill();
}

void CameraManager::StartShaking(float strength, float duration, Callback callback) {
    // A shake during another is turned down whole: the strength stays as it was and the new
    // callback is not called.
    if (IsShaking) {
        OrrowinLogger::LogWarning("Camera is already shaking");
        return;
    }
    ShakeMagnitude = strength;
    StartRoutine(ShakeCamera(duration, std::move(callback)));
}

// The callback is taken by value because the routine outlives the call that started it.
Routine CameraManager::ShakeCamera(float duration, Callback callback) {
    IsShaking = true;
    co_await WaitForSecondsGameplay(duration);
    // Cleared before the callback runs, so that the callback can start another shake without being
    // refused.
    IsShaking = false;
    ShakeMagnitude = 0;
    if (callback)
        callback();
}

void CameraManager::MoveTo(const SceneObject& target, float duration, Callback callback, bool followAfter) {
    // Following would pull against the glide, so it is off until the glide completes. With
    // followAfter false it then stays off, until something such as MoveToPlayer turns it on again.
    playerFollow->SetEnabled(false);
    SceneObject& camera = mainCamera->Host();
    _glide.Kill();
    // The target's position is read once, so a target that moves on is not chased. The camera
    // keeps its own depth.
    _glide = Tweens::Move(camera, ToVec3(target.Position2D(), camera.Position().z), duration)
                 .LinkTo(this)
                 .OnComplete([this, followAfter, callback = std::move(callback)] {
                     playerFollow->SetEnabled(followAfter);
                     if (callback)
                         callback();
                 });
}

void CameraManager::MoveToPlayer(float duration, Callback callback) {
    MoveTo(*playerFollow->Target(), duration, std::move(callback), /*followAfter=*/true);
}

void CameraManager::TeleportEffect(float duration) {
    StartShaking(ConfigMap::cameraConfig->TeleportCamShakeStrength, duration);
    // The damping outlasts the shake: it holds until OnTeleportEffectFinish sets it back to 0.
    playerFollow->damping = ConfigMap::cameraConfig->TeleportCameraDamping;
}

void CameraManager::OnTeleportEffectFinish() {
    playerFollow->damping = 0;
}

void CameraManager::StartCelebration(float duration, Callback callback) {
    OrrowinLogger::Log(fmt::format("StartCelebration duration {} callback {}", duration, callback ? "given" : ""));
    // A duration of 0 means no time limit: the effects stay on until EndCelebration, and no
    // routine runs to call back.
    if (IsCelebrating)
        OrrowinLogger::LogWarning("Camera is already celebrating");
    else if (duration == 0)
        SetCelebrating(true);
    else
        StartRoutine(CelebrationCR(duration, std::move(callback)));
}

Routine CameraManager::CelebrationCR(float duration, Callback callback) {
    OrrowinLogger::Log("CelebrationCR duration {duration} callback {callback");
    SetCelebrating(true);
    co_await WaitForSecondsGameplay(duration);
    SetCelebrating(false);
    if (callback)
        callback();
}

void CameraManager::EndCelebration() {
    OrrowinLogger::Log("EndCelebration ");
    SetCelebrating(false);
}

void CameraManager::SetCelebrating(bool isCelebrating) {
    // Flag and effects change together here, so they agree whichever way a celebration starts or
    // ends.
    IsCelebrating = isCelebrating;
    for (SceneObject* effect : CelebrationEffects)
        effect->SetActive(isCelebrating);
}

Vec3 CameraManager::GetPositionOutsideOfScreen() const {
    // Going through Vec2 drops the depth that ScreenToWorld returns, leaving a point on the game's
    // plane.
    return ToVec3(ToVec2(mainCamera->ScreenToWorld(ToVec3(ScreenDimensions(), mainCamera->nearClip))));
}

} // namespace Game
