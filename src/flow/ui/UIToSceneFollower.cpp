/*
 * Each late frame, projects the target's position to the screen and puts the rectangle there,
 * shifted by an offset.
 */
#include "flow/ui/UIToSceneFollower.h"

#include "combat/camera/CameraManager.h"
#include "platform/ui/RectTransform.h"

namespace Game {

void UIToSceneFollower::SetTargetAndInitialize(SceneObject& target) {
    _targetTransform = target;
    SetEnabled(true);
}

void UIToSceneFollower::LateUpdate() {
    if (!_targetTransform)
        return;
    const Vec3 point = CameraManager::Instance()->mainCamera->WorldToScreen(_targetTransform->Position());
    // An x offset of 0.1 on a screen 1000 wide moves it by 100.
    _mainRectTransform->screenPosition = ToVec2(point) + _offset * Screen::Size();
}

} // namespace Game
