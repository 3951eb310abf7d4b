#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/characters/ICharacter.h"
#include "platform/Forward.h"
#include "platform/physics/LayerMatrix.h"

namespace Game {

class AutoPath;
class IAicoWeapon;
class SpriteFlash;
class Weapon;
struct DialogSceneAsset;

// The companion's body: her health, her legs and her answers as a character. What she does is decided by the states of
// `_fsmAnimator`, which steer her through MoveTo and Move. Her object is inactive from her death until she is revived.
class CompanionEntity final : public Component, public ICharacter {
public:
    // Set by the builder
    Ref<Animator> _animator, _fsmAnimator; // her looks and her decisions
    Ref<SpriteRenderer> _renderer;
    const DialogSceneAsset* friendlyFireDialog = nullptr;
    Ref<Game::WeaponsHandler> _weaponsHandler; // the first among the children when not set
    Ref<Game::Weapon> _weapon;                 // optional; counts when it is an IAicoWeapon
    Ref<SpriteFlash> _spriteFlash;
    std::shared_ptr<const AnimatorController> _leadAicoController;
    Ref<CircleCollider> _magnetCollider;
    Ref<SceneObject> _upgradeObject, _stepSmokeVFX;
    std::string _playerupgradeSound;

    // What the states tell each other
    Ref<SceneObject> CurrentTarget; // the pick-up that she is going for
    Vec2 TargetPosition{}, CenterOfAvoidance{};
    bool WasDamagedByPlayer = false, HasBecomeAngry = false;
    Ref<Game::AutoPath> AutoPath;
    bool FollowAutoPath = false;

    void Initialize(Game::GameCharacterData& data, bool isLead);
    void InitAutoPath(bool follow);
    void SetController(const AnimatorController& controller);
    bool IsDead() const { return _isDead; }

    // Units a second, before and after her items.
    void SetSpeed(float speed) { _companionSpeed = Vec2(speed); }
    Vec2 MoveSpeed() const { return _companionSpeed * (1 + _stats.ExtraMoveSpeed.Value()); }
    Vec2 Position2D() const { return Host().Position2D(); }
    // As a joystick would: the velocity stays until the next call.
    void Move(Vec2 input);
    // Call it every frame. A target less than a unit from the last one counts as the same.
    void MoveTo(Vec2 target);
    // The way away from the enemies within the radius, or from the boss alone if he is; gives their number. The centre
    // is zero for fewer than three.
    int CalculateAvoidanceDirection(float searchRadius, Vec2 lastDirection, Vec2& direction, Vec2& centerOfMass) const;
    void SetTargetDirection(Vec2 direction) { _targetDirection = direction; }
    LayerMask ObstaclesLayerMask() const { return _obstaclesLayerMask; }

    // Both may be null.
    ICharacter* CurrentLead() const;
    IAicoWeapon* Weapon() const;

    void SetAutoAttack(bool isOn);
    void SetAttackPlayer(bool isOn);
    void ItemCollected();
    void EnemyKilled();
    void RequestMeetPlayerIfNeeded();
    void RequestMarkBecomeAngry() { HasBecomeAngry = true; }
    void OnDamagedByPlayer() {} // she bears no grudge

    // ICharacter
    int Id() const override { return _id; }
    SceneObject& Transform() const override { return Host(); }
    Platform::Rigidbody* Rigidbody2D() const override { return _rigidbody2D; }
    Game::Inventory* Inventory() const override { return _inventory; }
    Game::WeaponsHandler* WeaponsHandler() const override { return _weaponsHandler; }
    Game::GameCharacterData* GameCharacterData() const override { return _gameCharacterData; }
    bool IsActive() const override { return Host().IsActive(); }
    Vec2 Direction() const override { return _previousDirection; }
    Vec2 TargetDirection() const override { return _targetDirection; }
    Vec2 FacingDirection() const override { return _facingDirection; }
    Observable<int>& CurrentHealth() override { return _currentHealth; }
    Observable<int>& MaxHealth() override { return _maxHealth; }
    void IncreaseHealth(int amount, bool showNumber) override;
    void SetMaxHealthMultiplier(float multiplier) override;
    void TakeDamage(int damage) override;
    void Revive() override;
    Signal<>& OnDeath() override { return _onDeath; }
    Signal<>& OnRevive() override { return _onRevive; }
    float HealthBarScaleFactor() const override;
    void MagnetRange(float range) override;
    int SpireDamage() const override { return 0; }
    void OnUpgradeLevelDone(WeaponType type) override;
    CharacterStats& Stats() override { return _stats; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void KillEntity();
    void UpdateFacing(Vec2 input);
    Vec2 InputTowardsTarget(Vec2 target) const;
    Vec2 DirectionFollowingPath(Vec2 target);
    Task<> RequestPath(Vec2 target);
    Vec2 TurnedFromObstacles(Vec2 direction) const;

    int _id = 0;
    Game::GameCharacterData* _gameCharacterData = nullptr;
    Game::Inventory* _inventory = nullptr;
    CharacterStats _stats;
    Observable<int> _currentHealth{100}, _maxHealth{100};
    Signal<> _onDeath, _onRevive;
    bool _isDead = false;
    float _originalAnimationSpeed = 1;

    Ref<Platform::Rigidbody> _rigidbody2D;
    LayerMask _obstaclesLayerMask;
    Vec2 _companionSpeed{};
    Vec2 _targetDirection{}, _facingDirection{}, _previousDirection{};
    Vec2 _lastTarget{};
    std::vector<Vec3> _path;
    bool _calculatingPath = false;
};

} // namespace Game
