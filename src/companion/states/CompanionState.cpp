/*
 * Turns the animator's callbacks into the Enter, Reason, Act and Exit of the concrete states.
 * Entry stores the animator and the body, and the helpers that touch her work through these two,
 * so they must not be called earlier, such as in a constructor. Act follows Reason even in a frame
 * where Reason has fired a trigger.
 */
#include "companion/states/CompanionState.h"

#include "combat/characters/GameCharacterData.h"
#include "companion/FSMLogger.h"
#include "core/time/TimeService.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Physics.h"

namespace Game {

void CompanionState::OnStateEnter(Animator& animator) {
    _animator = animator;
    _body = animator.Host().Get<CompanionEntity>();
    if (!_name.empty())
        FSMLogger::LogOnStateEnter(_name);
    if (_stance == Stance::Fighting)
        _body->SetAutoAttack(true);
    Enter();
}

void CompanionState::OnStateUpdate(Animator&) {
    Reason();
    Act();
}

void CompanionState::OnStateExit(Animator&) {
    if (_stance == Stance::Fighting)
        _body->SetAutoAttack(false);
    Exit();
}

const BrainData& CompanionState::Brain() const {
    return _body->GameCharacterData()->BrainData;
}

void CompanionState::SetTrigger(AnimatorId trigger) {
    _animator->SetTrigger(trigger);
    if (FSMLogger* logger = FSMLogger::Instance())
        logger->LogTrigger(trigger);
}

bool CompanionState::IsLeadWithin(float radius) const {
    return Lead() && IsWithin(radius, Lead()->Transform().Position2D());
}

bool CompanionState::IsLeadBeyond(float radius) const {
    // Strict, as in IsWithin, so a lead at exactly the radius is neither within nor beyond.
    return Lead() && SqrLength(Lead()->Transform().Position2D() - _body->Position2D()) > radius * radius;
}

int CompanionState::AvoidEnemies(float searchRadius) {
    Vec2 direction{};
    const int count =
        _body->CalculateAvoidanceDirection(searchRadius, _body->TargetDirection(), direction, _body->CenterOfAvoidance);
    _body->SetTargetDirection(direction);
    return count;
}

bool CompanionState::GoFor(SceneObject* item) {
    if (!item)
        return false;
    // Stored before the trigger, because CompanionState_CollectItem reads its goal from
    // CurrentTarget on entry.
    _body->CurrentTarget = item;
    SetTrigger(CompanionStates::CollectItem);
    return true;
}

Vec2 CompanionState::ClearOfObstacles(Vec2 point) const {
    constexpr float clearance = 2;
    // A cast of length 0 tests the circle where it stands. With the point at (2, 0) and a hit at
    // (1, 0) the result is (3, 0).
    const std::optional<CastHit> hit = Physics::CircleCast(point, clearance, {1, 0}, 0, _body->ObstaclesLayerMask());
    return hit ? hit->point + Normalized(point - hit->point) * clearance : point;
}

float CompanionState::Now() {
    return Services::Get<TimeService>().Time();
}

float CompanionState::LevelTime() {
    return Services::Get<TimeService>().LevelTime();
}

} // namespace Game
