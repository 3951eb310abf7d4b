#pragma once

#include "core/Prelude.h"
#include "platform/Forward.h"
#include "platform/render/Sprite.h"

namespace Game {

class ICharacter;

// An arrow at the edge of the screen, on the line from the player to a goal that is out of sight. It hides while the
// goal is in view, or is a character that has fallen.
class GoalDirectionIndicator final : public Component {
public:
    // Set by the builder
    Ref<SceneObject> root;               // shown and hidden
    Ref<SceneObject> directionIndicator; // turns its +x toward the goal
    Ref<SpriteRenderer> portrait;
    float margin = 0.05f; // fractions of the screen
    float topMargin = 0.05f;

    // Without a sprite the portrait stays as it is.
    void StartFollowing(SceneObject* player, SceneObject* goal, Sprite portraitSprite = {});
    // Null is ignored.
    void UpdateTarget(SceneObject* target);
    // It stays shown or hidden as it was.
    void StopFollowing() { _active = false; }
    bool IsFollowing() const { return _active; }

    void LateUpdate() override;

private:
    bool PointAtGoal();

    Ref<SceneObject> _player, _goal;
    Ref<ICharacter> _goalCharacter;
    bool _active = false;
};

} // namespace Game
