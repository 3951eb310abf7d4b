/*
 * Drives one enemy's body from its spawn on. Initialize sets up the body, the route and the timers
 * that the row asks for; Step then runs the timers that are due and blends the velocity towards
 * the wanted one. The direction comes from the route's next waypoint, the swarm's direction or the
 * straight line to the goal. Steer refreshes the stored goal, and the checks for obstacles and
 * distance use it as they find it. Awake must have found the body and the collider before
 * Initialize.
 */
#include "enemies/EnemyMovement.h"

#include "combat/characters/PlayerMoveController.h"
#include "core/Layers.h"
#include "core/time/TimeService.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyManager.h"
#include "enemies/ScriptableEnemyConfig.h"
#include "enemies/pathfinding/MovementManager.h"
#include "enemies/waves/EnemyWave.h"
#include "enemies/world/MapManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace Game {
namespace {

constexpr float BlendPerStep = 0.1f; // of the way from the body's velocity to the wanted one
constexpr float LookAhead = 10;
constexpr float RelocationSpread = 45; // degrees to each side of the player's course

// The rim of a very large crowd counts as left behind. Dropping it into the middle would push out a new rim, and so on
// without end, with ever more bodies on top of each other.
bool IsThronged(Vec3 place) {
    constexpr float Surroundings = 1.7f;
    std::array<Collider*, 5> throng;
    // The array has room for five, so a full one means at least five colliders within 1.7 units;
    // four are not yet a throng.
    return Physics::OverlapCircle(ToVec2(place), Surroundings, Layers::Enemy, throng) == std::ssize(throng);
}

// 1, unless a tester has changed the follow speed: each enemy's own speed then changes in proportion.
float TestersSpeedFactor() {
    const EnemyManager& enemies = *EnemyManager::Instance();
    const float configured = enemies.Config().FollowSpeed;
    // With a configured speed of 2 and a current one of 3 the factor is 1.5, so an enemy of speed
    // 4 moves at 6. A configured 0 gives 1 instead of a division by zero.
    return configured > 0 ? enemies.FollowSpeed / configured : 1;
}

} // namespace

void EnemyMovement::Awake() {
    _rigidbody2D = Host().Get<Rigidbody>();
    _circleCollider2D = Host().Get<CircleCollider>();
}

const EnemyWave& EnemyMovement::Wave() const {
    return _controller->Wave();
}

void EnemyMovement::Initialize(const EnemyWave& wave, EnemyController& enemyController, Vec3 position, float speed,
                               float radius, SceneObject* targetTransform, bool isFlying,
                               std::optional<Vec3> swarmDirection) {
    _controller = enemyController;
    _targetTransform = targetTransform;
    _targetTransformPosition = targetTransform ? targetTransform->Position() : position;
    _swarmDirection = swarmDirection;
    // Has to be set before the body and the timers, since both ask CanMove, which reads it.
    _speed = speed;
    _isFlying = isFlying;
    velocity = {};
    // Kept as a square so that Steer can compare without a root: a spawn radius of 20 gives a
    // range of 35 and a stored 1225.
    const float maxRadius = EnemyManager::Instance()->Config().SpawnRadius * OutScreenMultiplierTolerance;
    _maxRadiusSqr = maxRadius * maxRadius;

    SetUpBody(position, radius);
    _route.Begin(*this, radius);
    StartTimers(wave);
}

void EnemyMovement::SetUpBody(Vec3 position, float radius) {
    Host().SetPosition(position);
    // The body comes from a pool and may have been scenery, or a walker, before. So each property
    // is set for both cases, and the old velocity is cleared.
    _rigidbody2D->SetType(CanMove() ? BodyType::Dynamic : BodyType::Kinematic);
    _rigidbody2D->SetVelocity({});
    _circleCollider2D->SetRadius(radius);
    _circleCollider2D->SetTrigger(!CanMove());
    // Flying enemies pass over obstacles; the empty mask makes a walker collide with them again.
    _circleCollider2D->SetExcludedLayers(_isFlying ? MovementManager::Instance()->ObstaclesLayerMask() : LayerMask{});
}

void EnemyMovement::StartTimers(const EnemyWave& wave) {
    const float now = Services::Get<TimeService>().Time();
    // Only the timers that this enemy needs are started below. One left from an earlier life, such
    // as the natural death, must not go off in this one.
    _lineOfSightCheck = _proximityCheck = _naturalDeath = {};
    _timeFarAway = _nextRelocation = 0;
    if (CanMove() && !_isFlying)
        _lineOfSightCheck.Start(now, CheckInterval);

    const auto mode = ParseEnum<EDisappearanceMode>(wave.DisappearanceMode);
    // Called directly rather than by the timer, because it is this check that starts the timer for
    // the next one.
    if (mode == EDisappearanceMode::Teleport)
        CheckProximity(now);
    else if (mode == EDisappearanceMode::Die)
        _naturalDeath.Start(now, EnemyManager::Instance()->TimeToNaturalDeath);
}

void EnemyMovement::Step(float now, int interval) {
    // With an interval of 4, three calls only count and the fourth one steers.
    if (++_frameCounter < interval)
        return;
    _frameCounter = 0;

    // The blend grows with the interval, so enemies that steer less often still turn at about the
    // same pace: 0.1 for an interval of 1, 0.4 for 4. At 10 the wanted velocity is taken over at
    // once.
    const float blend = static_cast<float>(interval) * BlendPerStep;
    // A dead enemy glides to a halt. Returning here also keeps the timers from moving it or ending
    // it a second time.
    if (_controller->IsDead) {
        _rigidbody2D->SetVelocity(Lerp(_rigidbody2D->Velocity(), Vec2{}, blend));
        return;
    }
    if (_lineOfSightCheck.Expires(now)) {
        SetMovementMethod();
        _lineOfSightCheck.Start(now, CheckInterval);
    }
    if (_proximityCheck.Expires(now))
        CheckProximity(now);
    if (_naturalDeath.Expires(now))
        _controller->NaturalDeath();
    if (CanMove())
        Steer(blend);
}

void EnemyMovement::Steer(float blend) {
    const SceneObject* const target = _targetTransform;
    if (FollowDirection)
        _targetTransformPosition = Position() + _swarmDirection.value_or(Vec3{}) * LookAhead;
    else if (target)
        _targetTransformPosition = target->Position();

    if (target || IsInSwarm())
        velocity = Direction() * (_speed * TestersSpeedFactor());
    _rigidbody2D->SetVelocity(Lerp(_rigidbody2D->Velocity(), ToVec2(velocity), blend));

    if (!target || SqrLength(_targetTransformPosition - Position()) <= _maxRadiusSqr)
        return;
    // A swarm's enemy is not brought back but leaves the list of live enemies. This repeats at
    // each steering out of range, which does no harm, as a second removal does nothing.
    if (IsInSwarm())
        EnemyManager::Instance()->RemoveEnemyController(*_controller);
    else
        TeleportEnemy();
}

Vec3 EnemyMovement::Direction() {
    // While a path is still being calculated there is no waypoint, and the enemy goes on as if the
    // way were free.
    if (_route.State() == MovementState::FollowingPath)
        if (const std::optional<Vec3> waypoint = _route.NextWaypoint(_targetTransformPosition))
            return Normalized(*waypoint - Position());
    return _swarmDirection ? *_swarmDirection : Normalized(_targetTransformPosition - Position());
}

void EnemyMovement::SetTarget(SceneObject* target) {
    // Setting the same target again must not throw away a path that is in use.
    if (target == _targetTransform)
        return;
    _targetTransform = target;
    _route.GoStraight();
    SetMovementMethod();
}

void EnemyMovement::SetMovementMethod() {
    if (!_isFlying && (_targetTransform || FollowDirection))
        _route.Reconsider(_targetTransformPosition);
}

void EnemyMovement::Push(Vec3 force) {
    if (CanMove())
        _rigidbody2D->SetVelocity(_rigidbody2D->Velocity() + ToVec2(force) / _rigidbody2D->Mass());
}

void EnemyMovement::ForcePush(Vec3 newVelocity) {
    _rigidbody2D->SetVelocity(ToVec2(newVelocity));
}

void EnemyMovement::CheckProximity(float now) {
    const bool isFar = Distance(Position(), _targetTransformPosition) > teleportData.DistanceThreshold;
    // Time adds up in whole check intervals: with 2.5 and a threshold of 10, the fourth far check
    // in a row brings the enemy back. A single near one starts the count again.
    _timeFarAway = isFar ? _timeFarAway + teleportData.CheckInterval : 0;
    if (isFar && _timeFarAway >= teleportData.DurationThreshold) {
        TeleportEnemy();
        _timeFarAway = 0;
    }
    _proximityCheck.Start(now, teleportData.CheckInterval);
}

void EnemyMovement::TeleportEnemy() {
    const float now = Services::Get<TimeService>().Time();
    // Steer may come here at each steering of an enemy that is out of range; the pause spares it a
    // search for a throng each time.
    if (!_targetTransform || now < _nextRelocation)
        return;
    const Vec3 place = GetRandomPositionInPlayerDirectionInLimits();
    if (IsThronged(place)) {
        _nextRelocation = now + CheckInterval;
        return;
    }
    Host().SetPosition(place);
    // The old path began at the place that the enemy has just left.
    _route.GoStraight();
}

Vec3 EnemyMovement::GetRandomPositionInPlayerDirectionInLimits() const {
    const auto* walker = _targetTransform->Get<PlayerMoveController>();
    // A player walking along +x, at angle 0, gets the enemy between -45 and 45 degrees. A target
    // without that controller has no course to go by, so any angle will do.
    const float angle = walker ? AngleOf(walker->MoveDirection()) + Random::Range(-RelocationSpread, RelocationSpread)
                               : Random::Range(0.0f, 360.0f);
    Vec3 point =
        _targetTransform->Position() + ToVec3(DirectionOf(angle) * EnemyManager::Instance()->Config().SpawnRadius);
    if (const MapManager* map = MapManager::Instance()) {
        // Near the map's edge the clamped point can lie closer to the target than the spawn
        // radius.
        point.x = glm::clamp(point.x, map->LimitSpawningX.x, map->LimitSpawningX.y);
        point.y = glm::clamp(point.y, map->LimitSpawningY.x, map->LimitSpawningY.y);
    }
    return point;
}

} // namespace Game
