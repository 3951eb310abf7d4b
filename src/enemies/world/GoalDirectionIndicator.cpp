/*
 * Keeps a marker on the screen's edge pointing from a player to a goal. While following is active,
 * each LateUpdate asks PointAtGoal both to place the marker and to say whether it should show.
 * Placement is worked out in viewport fractions, where the screen runs from 0 to 1, and converted
 * back to world space.
 */
#include "enemies/world/GoalDirectionIndicator.h"

#include "combat/characters/ICharacter.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace Game {
namespace {

// Where the way from a point to one outside the frame leaves it.
Vec2 ExitPoint(const Rect& frame, Vec2 from, Vec2 to) {
    // Scales the way by the smallest share that reaches a side. From (0.5, 0.5) to (2, 0.8) in a
    // frame up to 0.95, x allows 0.45 / 1.5 = 0.3 and y 1.5, so the exit is (0.95, 0.59). Clamping
    // the start keeps the shares from turning negative.
    const Vec2 start = glm::clamp(from, frame.min, frame.max), way = to - start;
    float share = 1;
    for (const int axis : {0, 1})
        if (way[axis] != 0)
            share = std::min(share, ((way[axis] > 0 ? frame.max : frame.min)[axis] - start[axis]) / way[axis]);
    return start + way * share;
}

} // namespace

void GoalDirectionIndicator::StartFollowing(SceneObject* player, SceneObject* goal, Sprite portraitSprite) {
    _player = player;
    _goal = goal;
    if (portraitSprite)
        portrait->SetSprite(portraitSprite);
    // Stays null for a goal that is no character, and the health check is then skipped.
    ICharacter* character = goal ? goal->Get<ICharacter>() : nullptr;
    _goalCharacter = character ? character->AsRef() : nullptr;
    _active = true;
}

void GoalDirectionIndicator::UpdateTarget(SceneObject* target) {
    if (target)
        _goal = target;
}

void GoalDirectionIndicator::LateUpdate() {
    if (_active)
        root->SetActive(PointAtGoal());
}

bool GoalDirectionIndicator::PointAtGoal() {
    const Camera* camera = Camera::Main();
    if (!camera || !_player || !_goal || (_goalCharacter && _goalCharacter->CurrentHealth().Value() <= 0))
        return false;
    const Vec3 goal = camera->WorldToViewport(_goal->Position());
    if (goal.x > 0 && goal.x < 1 && goal.y > 0 && goal.y < 1)
        return false;

    const Rect frame{Vec2(margin), {1 - margin, 1 - topMargin}};
    const Vec2 edge = ExitPoint(frame, ToVec2(camera->WorldToViewport(_player->Position())), ToVec2(goal));
    Host().SetPosition(camera->ViewportToWorld(ToVec3(edge, goal.z)));
    // Measured in world space, because viewport fractions stretch x and y differently unless the
    // screen is square.
    directionIndicator->SetRotation(AngleOf(_goal->Position2D() - _player->Position2D()));
    return true;
}

} // namespace Game
