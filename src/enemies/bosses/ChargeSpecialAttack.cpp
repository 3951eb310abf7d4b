/*
 * Runs the boss's charge as a small state machine that moves on by one frame with each call of
 * Attack. Prepare aims at the player and shows the line, Charge moves the body to the held target,
 * and Finished lasts until the next call. _elapsedTime is shared by the wind-up and the dash, and
 * restarts at each change between them. The animator flag IsAttackFinished tells the entity's loop
 * when the charge is over.
 */
#include "enemies/bosses/ChargeSpecialAttack.h"

#include "combat/characters/PlayerManager.h"
#include "core/Layers.h"
#include "core/OrrowinLogger.h"
#include "core/assets/ConfigMap.h"
#include "core/time/TimeService.h"
#include "enemies/EnemyBase.h"
#include "enemies/bosses/EnemyBossEntity.h"
#include "enemies/bosses/EnemyBossStates.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Physics.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace Game {
namespace {

constexpr float AimRange = 40;
constexpr float ObstacleMargin = 2; // the target lies this far short of an obstacle,
constexpr float Overrun = 5;        // or else this far beyond the player
constexpr float DashMotionSpeed = 2;
// A dash that is this late is stuck on something, and ends where it is.
constexpr float BlockedSeconds = 0.4f;

const ScriptableEnemyBossConfig& Config() {
    return *ConfigMap::enemyBossConfig;
}

float ChargePrepareDuration() {
    return Config().BossChargePrepareDuration;
}

float ChargeSpeedMultiplier() {
    return Config().BossChargeSpeedMultiplier;
}

float ChargeTargetingStopPercentage() {
    return Config().BossChargeTargetingStopPercentage;
}

} // namespace

void ChargeSpecialAttack::Initialize(Vec2 targetSpeed) {
    _speed = targetSpeed * ChargeSpeedMultiplier();
    _elapsedTime = 0;
    _timerStarted = false;
}

void ChargeSpecialAttack::Attack() {
    if (!OwnerEntity)
        return OrrowinLogger::LogWarning("OwnerEntity is null for Boss");
    // The call after a dash only returns to Prepare. This leaves the entity's loop a frame to
    // notice IsAttackFinished before BeginWindUp lowers it again.
    if (_chargeState == ChargeStates::Finished) {
        _chargeState = ChargeStates::Prepare;
        return;
    }
    const float seconds = Services::Get<TimeService>().DeltaTime();
    _elapsedTime += seconds;
    if (_chargeState == ChargeStates::Charge)
        Dash(seconds);
    else if (_timerStarted)
        WindUp();
    else
        BeginWindUp();
}

void ChargeSpecialAttack::BeginWindUp() {
    Animator& look = *OwnerEntity->visualAnimator;
    look.SetTrigger(EnemyBossStates::Attack);
    // Lowering this flag also tells the entity's loop that the new charge has begun; until then it
    // takes the flag for the last charge's.
    look.SetBool(EnemyBossStates::IsAttackFinished, false);
    look.SetBool(EnemyBossStates::IsInAttack, false);
    look.SetBool(EnemyBossStates::IsMoving, false);
    look.SetBool(EnemyBossStates::IsPreparingCharge, true);
    _timerStarted = true;
    PrepareTargetPosition();
}

void ChargeSpecialAttack::WindUp() {
    PrepareTargetPosition();
    if (_elapsedTime >= ChargePrepareDuration())
        BeginDash();
}

void ChargeSpecialAttack::PrepareTargetPosition() {
    // With a preparation of 2 seconds and a stop percentage of 0.75, the aim follows the player
    // for 1.5 seconds and then holds for the last 0.5.
    const bool isAiming = _elapsedTime < ChargePrepareDuration() * ChargeTargetingStopPercentage();
    if (isAiming) {
        const Vec2 player = OwnerEntity->CurrentPlayerPosition;
        const Vec2 direction = Normalized(player - Position2D());
        const auto obstacle = Physics::Raycast(Position2D(), direction, AimRange, Layers::Obstacles);
        // An obstacle counts even when it stands behind the player. With the player 10 units away
        // and an obstacle at 30, the target lies at 28; with no obstacle in range it lies at 15.
        _targetPos = obstacle ? obstacle->point - direction * ObstacleMargin : player + direction * Overrun;
    }
    ShowAim();
}

void ChargeSpecialAttack::ShowAim() {
    attackLine->SetPoint(0, Position2D());
    attackLine->SetPoint(1, _targetPos);
    attackLine->SetEnabled(true);
}

void ChargeSpecialAttack::BeginDash() {
    _chargeState = ChargeStates::Charge;
    _elapsedTime = 0;
    _timerStarted = false;
    // Both axes have the same speed, so x serves for any direction. A dash of 20 units at 10 a
    // second may take 2.4 seconds; at zero speed the limit is just BlockedSeconds, and nothing is
    // divided by zero.
    _dashTimeLimit = BlockedSeconds + (_speed.x > 0 ? Distance(Position2D(), _targetPos) / _speed.x : 0);

    Animator& look = *OwnerEntity->visualAnimator;
    look.SetBool(EnemyBossStates::IsInAttack, true);
    look.SetBool(EnemyBossStates::IsPreparingCharge, false);
    look.SetFloat(EnemyBossStates::MotionSpeed, DashMotionSpeed);
    OwnerEntity->UpdateSpriteDirection(_targetPos);
}

void ChargeSpecialAttack::Dash(float seconds) {
    const Vec2 from = Position2D();
    Owner->Host().Translate(ToVec3(Normalized(_targetPos - from) * _speed * seconds));
    if (Distance(from, OwnerEntity->CurrentPlayerPosition) <= AttackRadius)
        GiveDamageToPlayer();
    // The distance is taken from where this frame's step began. With Overrun equal to
    // AttackRadius, a dash over open ground ends about where the player stood when the aim was
    // held.
    if (Distance(from, _targetPos) < AttackRadius || _elapsedTime > _dashTimeLimit)
        Arrive();
}

void ChargeSpecialAttack::Arrive() {
    Animator& look = *OwnerEntity->visualAnimator;
    look.SetBool(EnemyBossStates::IsAttackFinished, true);
    look.SetBool(EnemyBossStates::IsInAttack, false);
    look.SetFloat(EnemyBossStates::MotionSpeed, 1);
    StopAttack();
    // Lets the next dash hurt the player again, since GiveDamageToPlayer raises this flag on its
    // first hit.
    IsAttackCooldownActive = false;
    _elapsedTime = 0;
    _chargeState = ChargeStates::Finished;
}

// The boss's death calls this too, whatever the charge is doing, so it touches only the effect and
// the line and leaves the state alone.
void ChargeSpecialAttack::StopAttack() {
    if (_chargeEffect)
        _chargeEffect->Stop();
    if (attackLine)
        attackLine->SetEnabled(false);
}

int ChargeSpecialAttack::ChargeDamage() const {
    return ToInt(static_cast<double>(Owner->damage) * Config().BossSpecialAttackDamageMultiplier);
}

void ChargeSpecialAttack::GiveDamageToPlayer() {
    // The pause is tested first, so a call during a pause does not use up the dash's single hit.
    if (Services::Get<TimeService>().IsPaused.Value() || std::exchange(IsAttackCooldownActive, true))
        return;
    PlayerManager& player = *PlayerManager::Instance();
    const Vec2 position = player.Host().Position2D();
    player.TakeDamage(ChargeDamage());
    _hitPlayerEffect->Host().SetPosition2D(position);
    _hitPlayerEffect->Play();

    const Vec2 away = Normalized(position - Position2D());
    // A quarter turn from the line between boss and player, so he is thrown out of the boss's way.
    // The side is picked so that y is never positive: away (1, 0) and away (-1, 0) both give (0,
    // -1).
    const Vec2 aside = away.x > 0 ? Vec2(away.y, -away.x) : Vec2(-away.y, away.x);
    player.Push(ToVec3(aside * KnockbackFactor));
}

} // namespace Game
