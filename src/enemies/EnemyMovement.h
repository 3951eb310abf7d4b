#pragma once

#include <optional>

#include "core/Prelude.h"
#include "enemies/EnemyRoute.h"
#include "enemies/GameTimer.h"
#include "platform/Forward.h"

namespace Game {

class EnemyController;
struct EnemyWave;

// When an enemy of a "Teleport" row counts as left behind.
struct EnemyTeleportData {
    float CheckInterval = 2.5f;   // seconds of game time
    float DistanceThreshold = 30; // world units from its goal
    float DurationThreshold = 10; // seconds that far away
};

// Steers a pooled enemy's body: straight at its target, around an obstacle, or in a fixed direction. It also brings
// back an enemy that has fallen behind, and ends one whose time is up. Without a target an enemy keeps its course.
class EnemyMovement final : public Component {
public:
    // Times the spawn radius: beyond that an enemy is out of range.
    static constexpr float OutScreenMultiplierTolerance = 1.75f;
    // Seconds of game time between two looks for obstacles.
    static constexpr float CheckInterval = 1;

    Vec3 velocity{};              // the one that it wanted when it last steered
    bool FollowDirection = false; // its goal is always just ahead of it, so it is never out of range
    EnemyTeleportData teleportData;

    // At speed 0 it becomes scenery: a trigger that nothing moves.
    void Initialize(const EnemyWave& wave, EnemyController& enemyController, Vec3 position, float speed, float radius,
                    SceneObject* targetTransform, bool isFlying, std::optional<Vec3> swarmDirection = {});

    void SetTarget(SceneObject* target);
    void SetDirection(Vec3 direction) { _swarmDirection = direction; }
    // Adds force / mass to the body's velocity.
    void Push(Vec3 force);
    // Replaces the body's velocity.
    void ForcePush(Vec3 newVelocity);
    // To the spawn radius from its target: ahead of the player, anywhere around the companion. Where a throng
    // stands already it stays put, and for a second more.
    void TeleportEnemy();

    bool IsInSwarm() const { return _swarmDirection.has_value(); }
    const EnemyWave& Wave() const;
    Vec3 Position() const { return Host().Position(); }
    SceneObject* Target() const { return _targetTransform; }
    const EnemyRoute& Route() const { return _route; }

    // For the controller, in each physics step outside a pause. It steers in one of every `interval`.
    void Step(float now, int interval);

    void Awake() override;

private:
    void SetUpBody(Vec3 position, float radius);
    void StartTimers(const EnemyWave& wave);
    void Steer(float blend);
    Vec3 Direction();
    void SetMovementMethod();
    void CheckProximity(float now);
    Vec3 GetRandomPositionInPlayerDirectionInLimits() const;
    bool CanMove() const { return _speed != 0; }

    int _frameCounter = 0;
    GameTimer _lineOfSightCheck, _proximityCheck, _naturalDeath;
    float _speed = 0;
    float _maxRadiusSqr = 0;
    float _timeFarAway = 0;
    float _nextRelocation = 0; // the earliest, in game time
    bool _isFlying = false;
    Vec3 _targetTransformPosition{}; // the goal when it last steered
    std::optional<Vec3> _swarmDirection;
    Ref<SceneObject> _targetTransform;
    Ref<EnemyController> _controller;
    Ref<Rigidbody> _rigidbody2D;
    Ref<CircleCollider> _circleCollider2D;
    EnemyRoute _route;
};

} // namespace Game
