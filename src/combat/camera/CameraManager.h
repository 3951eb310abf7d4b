#pragma once

#include <functional>
#include <vector>

#include "core/Prelude.h"
#include "core/Singleton.h"
#include "platform/Forward.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/tween/Tween.h"

namespace Game {

class TargetFollow;

// The moves of the game scene's camera. Zooms and glides run on engine time, so they go on through a pause; shakes and
// celebrations last game time. Sizes are half the view's height in world units, and durations seconds.
class CameraManager : public Singleton<CameraManager> {
public:
    using Callback = std::function<void()>;

    // Set by the builder
    Ref<Camera> mainCamera;
    Ref<TargetFollow> playerFollow;
    Ref<SceneObject> volume; // carries the vignette; optional
    std::vector<Ref<SceneObject>> CelebrationEffects;

    bool IsShaking = false;
    bool IsCelebrating = false;
    float ShakeMagnitude = 0; // world units

    // The opening zoom, which ends at the present size.
    void StartZoomOut();
    // To the starting size plus the value, where it stays.
    void ZoomOut(float zoomValue, float duration);
    void BossZoomOut();
    // Stops the opening zoom where it is.
    void ResetSmooth();
    void Reset();

    // Refused, callback and all, while another shake lasts.
    void StartShaking(float strength = 0.05f, float duration = 0.5f, Callback callback = {});

    // Stops following the player and glides to where the target stands now. A glide under way is dropped.
    void MoveTo(const SceneObject& target, float duration, Callback callback, bool followAfter);
    void MoveToPlayer(float duration, Callback callback = {});

    void TeleportEffect(float duration = 1);
    void OnTeleportEffectFinish();

    // With a duration of 0 it lasts until EndCelebration.
    void StartCelebration(float duration, Callback callback = {});
    void EndCelebration();

    // A screen point beyond the top right corner, and the ground under it.
    Vec2 ScreenDimensions() const { return _screenSize + Vec2(ScreenWidthOffset, ScreenHeightOffset); }
    Vec3 GetPositionOutsideOfScreen() const;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    static constexpr float ScreenWidthOffset = 500, ScreenHeightOffset = 0;

    Tween ZoomTo(float size, float duration);
    void SetCelebrating(bool isCelebrating);
    Routine ShakeCamera(float duration, Callback callback);
    Routine CelebrationCR(float duration, Callback callback);

    Ref<Vignette> _vignette;
    float _originalVignetteIntensity = 0;
    float _originalOrthographicSize = 0;
    Tween _zoomTween, _glide;
    Vec2 _screenSize = Screen::Size();
};

} // namespace Game
