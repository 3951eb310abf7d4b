/*
 * Turns the stick's input into the velocity of the player's body. Input arrives by subscription in
 * _currentInput, LateUpdate shapes it into _movement, and the next FixedUpdate turns the sprites
 * and sets the velocity from that. Pushes are kept apart in _thrown, which fades by itself and
 * still moves him while he is dying. The test mode's walk writes the same _currentInput and so
 * takes the same path as the stick.
 */
#include "combat/characters/PlayerMoveController.h"

#include "combat/characters/PlayerManager.h"
#include "combat/characters/PlayerService.h"
#include "combat/characters/ScriptablePlayerConfig.h"
#include "core/assets/ConfigMap.h"
#include "core/time/TimeService.h"
#include "core/time/WaitForSecondsGameplay.h"
#include "flow/GameManager.h"
#include "flow/meta/TutorialService.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SpriteRenderer.h"

namespace Game {

namespace {
const AnimatorId SpeedParameter("Speed");
// A squared length, so the limit is about 0.14. It decides both when the stick counts as released
// and when a throw is over.
constexpr float ReleasedSqrLength = 0.02f;
// A speed that decays at rate 7 covers a seventh of its starting value in all, so the cap of 28 is
// what limits a throw to 4 units.
constexpr float MaxThrowSpeed = 28, ThrowDrag = 7;
} // namespace

void PlayerMoveController::Awake() {
    _player = Host().Get<PlayerManager>();
    _playerRigidbody = Host().Get<Platform::Rigidbody>();
    _playerAnimator = Host().Get<Animator>();
    // Kept because LateUpdate scales from it each frame; scaling the animator's current speed
    // would compound.
    _unmodifiedAnimatorSpeed = _playerAnimator->Speed();
    _playerForwardStartPosition = playerForward->LocalPosition();
    _tutorialCircleObject->SetActive(false);
}

void PlayerMoveController::OnEnable() {
    Services::Get<PlayerService>().JoystickInput.Subscribe(this, &PlayerMoveController::OnMoveInputUpdate);
    StartRoutine(ShowTutorialCircle());
}

void PlayerMoveController::OnDisable() {
    Services::Get<PlayerService>().JoystickInput.Unsubscribe(this);
}

void PlayerMoveController::FixedUpdate() {
    const float seconds = Clock::FixedDeltaTime * Services::Get<TimeService>().TimeFactor();
    // The exponential makes the decay depend on elapsed game time and not on the number of steps:
    // a step of 0.02 seconds at factor 1 keeps about 87 percent. Below the limit the throw snaps
    // to zero, which it would otherwise only approach.
    _thrown = SqrLength(_thrown) > ReleasedSqrLength ? _thrown * std::exp(-ThrowDrag * seconds) : Vec2{};
    // He lies where he fell, however fast he ran and whoever walks into him.
    if (_player->PlayerIsDeath())
        return _playerRigidbody->SetVelocity(_thrown);
    SetCharacterDirection();
    _playerRigidbody->SetVelocity(_movement * PlayerSpeed() + _thrown);
}

void PlayerMoveController::LateUpdate() {
    if (_player->PlayerIsDeath())
        return;
    SetJoystickValues();
    _playerAnimator->SetSpeed(_unmodifiedAnimatorSpeed * Services::Get<TimeService>().TimeFactor());
    _playerAnimator->SetFloat(SpeedParameter, TotalSpeed());

    const Vec3 position = Host().Position();
    // The exchange stores this frame's position and hands back the last one in a single step.
    TotalDistance += Distance(std::exchange(_previousPosition, position), position);
    Services::Get<PlayerService>().PlayerPosition.Set(ToVec2(position));
}

float PlayerMoveController::PlayerSpeed() const {
    // The configuration arrives in the scene's first frame.
    const float base = ConfigMap::playerConfig ? Config().Speed : 0;
    // The extra speed scales the configured base alone: with 0.5 editable, a base of 4 and an
    // extra of 0.25, the result is 0.5 + 4 + 1 = 5.5.
    return editablePlayerSpeed + base + _player->ExtraMoveSpeed().Value() * base;
}

bool PlayerMoveController::IsLookingLeft() const {
    return _playerSpriteRenderer->flipX;
}

const ScriptablePlayerConfig& PlayerMoveController::Config() const {
    return *ConfigMap::playerConfig;
}

void PlayerMoveController::Push(Vec3 force) {
    // The cap applies to the sum, so repeated pushes cannot pile up beyond it. A force of 60 on a
    // mass of 2 adds 30 and is cut to 28.
    _thrown = ClampLength(_thrown + ToVec2(force) / _playerRigidbody->Mass(), MaxThrowSpeed);
}

void PlayerMoveController::OnMoveInputUpdate(Vec2 input) {
    _currentInput = input;
    if (SqrLength(input) < ReleasedSqrLength)
        OnMoveStop();
}

// A release takes effect at once, so that he never slides a step further.
void PlayerMoveController::OnMoveStop() {
    // Reshapes _movement now, since a FixedUpdate may come before the next LateUpdate and would
    // still use the old one.
    SetJoystickValues();
    _playerAnimator->SetFloat(SpeedParameter, 0);
}

void PlayerMoveController::SetJoystickValues() {
    // Binary mode keeps just the heading: (0.3, 0.4) becomes (0.6, 0.8). Otherwise the deflection
    // counts, and (0.5, 0) walks at half speed.
    if (moveBinary)
        _movement = SqrLength(_currentInput) > moveThreshold * moveThreshold ? Normalized(_currentInput) : Vec2{};
    else if (std::abs(_currentInput.x) >= 1 && std::abs(_currentInput.y) >= 1)
        _movement = glm::clamp(_currentInput, -1.0f, 1.0f);
    else
        _movement = _currentInput;
}

void PlayerMoveController::SetCharacterDirection() {
    // Walking straight up or down keeps the last facing.
    if (_movement.x == 0)
        return;
    // The death sprite turns along, so that he falls facing the way he walked.
    _playerSpriteRenderer->flipX = _deathRenderer->flipX = _movement.x < 0;
    // Direction() reads flipX, so the sprite must be turned first. Mirroring the stored start
    // position, not the current one, keeps the sign from flipping back and forth.
    playerForward->SetLocalPosition(_playerForwardStartPosition * Vec3(Direction().x, 1, 1));
}

Routine PlayerMoveController::ShowTutorialCircle() {
    while (!Services::Get<TutorialService>().HasPlayedTutorial(TutorialStep::HOW_TO_MOVE)) {
        _tutorialCircleObject->SetActive(true);
        co_await NextFrame();
    }
    _tutorialCircleObject->SetActive(false);
}

void PlayerMoveController::StartAutoMoveUpgrade(bool on) {
    if (on)
        StartRoutine(MoveInCircle());
}

// Picks a new heading every second of game time.
Routine PlayerMoveController::MoveInCircle() {
    // Draws a single number from the cosmetic stream as a seed, and takes the rest from its own
    // generator.
    RandomGenerator random(Random::Cosmetic().Next());
    while (GameManager::Instance()->TestMode == TestModeEnum::AutoMoveUpgrade) {
        angleMove += Clock::DeltaTime() * speed;
        _currentInput = DirectionOf(angleMove * RadToDeg) * radiusCircle;
        radiusCircle += incRadiusCircle * Clock::DeltaTime();
        // The offset is at most 0.25 on each axis by default, small beside a radius of 10.1, so it
        // bends the heading only slightly.
        if (random.Value() < chanceToChangeDirection)
            _currentInput += (Vec2{random.Value(), random.Value()} - 0.5f) * chanceToChangeDirectionFactor;
        co_await WaitForSecondsGameplay(1);
    }
    // Gives control back to the stick's present position; otherwise the last test heading would
    // hold until the stick next changed.
    _currentInput = Services::Get<PlayerService>().JoystickInput.Value();
}

} // namespace Game
