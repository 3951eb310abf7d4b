#pragma once

#include "core/Prelude.h"
#include "platform/Forward.h"

namespace Game {

class PlayerManager;
struct ScriptablePlayerConfig;

// Walks the player where the joystick points: sets the body's velocity, turns the sprites, drives the walk animation
// and counts the distance. It does nothing while he is dying.
class PlayerMoveController : public Component {
public:
    // Set by the builder
    Ref<SpriteRenderer> _playerSpriteRenderer, _deathRenderer;
    Ref<SceneObject> playerForward; // a point that stays in front of him
    Ref<SceneObject> _tutorialCircleObject;

    float editablePlayerSpeed = 0; // added to the speed
    float moveThreshold = 0.1f;    // radius of the stick's dead circle
    bool moveBinary = true;        // full speed at any deflection beyond it

    // The test mode's widening circle
    float radiusCircle = 10.1f;
    float incRadiusCircle = 10;
    float speed = 500;
    float chanceToChangeDirection = 0.5f;
    float chanceToChangeDirectionFactor = 0.5f;
    float angleMove = 0; // radians

    float TotalDistance = 0; // world units walked

    // Units a second at full deflection.
    float PlayerSpeed() const;
    Vec2 MoveDirection() const { return _movement; }
    float HorizontalSpeed() const { return _movement.x * PlayerSpeed(); }
    float VerticalSpeed() const { return _movement.y * PlayerSpeed(); }
    float TotalSpeed() const { return std::abs(_movement.x) + std::abs(_movement.y); }
    bool IsMoving() const { return _movement != Vec2{}; }
    Vec2 Direction() const { return {IsLookingLeft() ? -1 : 1, 0}; }
    bool IsLookingLeft() const;
    Platform::Rigidbody* Rigidbody() const { return _playerRigidbody; }
    const ScriptablePlayerConfig& Config() const;

    // An impulse. It dies away within half a second, and however strong it is carries him four units at most.
    void Push(Vec3 force);
    // The walk ends by itself when the game leaves the test mode.
    void StartAutoMoveUpgrade(bool on);

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void OnMoveInputUpdate(Vec2 input);
    void OnMoveStop();
    void SetJoystickValues();
    void SetCharacterDirection();
    Routine ShowTutorialCircle();
    Routine MoveInCircle();

    Ref<PlayerManager> _player;
    Ref<Platform::Rigidbody> _playerRigidbody;
    Ref<Animator> _playerAnimator;
    Vec2 _currentInput{};
    Vec2 _movement{};
    Vec2 _thrown{}; // the velocity that pushes add to his walk
    float _unmodifiedAnimatorSpeed = 1;
    Vec3 _playerForwardStartPosition{};
    Vec3 _previousPosition{};
};

} // namespace Game
