#include "flow/ui/UIToSceneFollower.h"

#include "combat/camera/CameraManager.h"
#include "platform/render/Camera.h"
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
    const Vec2 place = ToVec2(point) + _offset * Screen::Size();
    const Vec2 aside = ToVec2(point) + _asideOffset * Screen::Size();
    _mainRectTransform->screenPosition = Covers(place) && !Covers(aside) ? aside : place;
}

// Whether the rectangle, centred there at the size it was last shown, lies over the figure to keep clear.
bool UIToSceneFollower::Covers(Vec2 center) const {
    if (!_keepClearOf || !_keepClearOf->IsActive())
        return false;
    const Camera& camera = *CameraManager::Instance()->mainCamera;
    const Vec3 middle = _keepClearOf->Position(), half = ToVec3(_keepClearSize / 2.0f);
    const Vec2 a = ToVec2(camera.WorldToScreen(middle - half)), b = ToVec2(camera.WorldToScreen(middle + half));
    const Vec2 size = _mainRectTransform->ScreenRect().Size();
    return Rect{glm::min(a, b), glm::max(a, b)}.Overlaps({center - size / 2.0f, center + size / 2.0f});
}

} // namespace Game
