/*
 * Three ways to turn the lead's position into a spot to walk to. Follow and its opposer variant
 * share one routine: Reason refreshes the avoidance direction in the body at intervals, and Act
 * builds the spot from it each frame, so the spot moves with the lead between refreshes.
 * CompanionState_FollowPlayer keeps an offset from the lead instead, and its Reason writes the
 * body's TargetPosition for Act to use in the same frame.
 */
#include "companion/states/FollowStates.h"

#include "combat/characters/PlayerService.h"
#include "combat/weapons/IAicoWeapon.h"
#include "platform/physics/Physics.h"

namespace Game {

namespace {

constexpr float FirstStepTime = 3; // seconds into the run

// The spot, or the last free place on the way to it. One inside a house or beyond the map's border cannot be reached.
Vec2 InSightOf(Vec2 lead, Vec2 spot, LayerMask obstacles) {
    constexpr float probeRadius = 0.5f, standOff = 0.4f;
    const std::optional<CastHit> hit =
        Physics::CircleCast(lead, probeRadius, spot - lead, Distance(lead, spot), obstacles);
    // A hit at distance 3 on a way of 5 gives a spot 2.6 from the lead; one nearer than 0.4 gives
    // the lead's own place, not a point behind it.
    return hit ? MoveTowards(lead, spot, std::max(0.0f, hit->distance - standOff)) : spot;
}

} // namespace

void CompanionState_Follow::Enter() {
    _decidedDistanceRange = Draw(Brain().RadiusDecisionRange);
    // Drawn once for the visit; as the timers start now, the first look for a pick-up comes only
    // after a whole wait.
    _willQueryCollectibleTime = Draw(Brain().QueryCollectibleTime);
    _lastCalculatedAvoidanceDirectionTime = _lastQueryCollectibleTime = Now();
    Body().RequestMeetPlayerIfNeeded();
}

void CompanionState_Follow::Reason() {
    if (MayCollect() && GoFor(QueryItem()))
        return;
    const BrainData& brain = Brain();
    // Gives 0 between calculations, so with a positive threshold the trigger can fire only in a
    // frame that calculates.
    if (ReasoningAboutEnemyAvoidance() >= brain.NumberOfEnemiesToConsiderBreakThrough &&
        IsWithin(brain.DistanceToEnterBreakThroughRadius, Body().CenterOfAvoidance) &&
        IsLeadBeyond(brain.DistanceToEnterBreakThroughFromLeadRadius))
        SetTrigger(CompanionStates::BreakThrough);
}

void CompanionState_Follow::Act() {
    if (LevelTime() >= FirstStepTime)
        Body().MoveTo(GetTargetPosition());
}

SceneObject* CompanionState_Follow::QueryItem() {
    if (Now() - _lastQueryCollectibleTime < _willQueryCollectibleTime)
        return nullptr;
    _lastQueryCollectibleTime = Now();
    return _companionRiskReward.CalculateLessRiskyCollectible(Body().Host().Position(), Brain().QueryCollectibleRadius);
}

int CompanionState_Follow::ReasoningAboutEnemyAvoidance() {
    if (Now() - _lastCalculatedAvoidanceDirectionTime < Brain().AvoidanceCalculationTimeInterval)
        return 0;
    _lastCalculatedAvoidanceDirectionTime = Now();
    return AvoidEnemies(Brain().EnemySearchRadius);
}

Vec2 CompanionState_Follow::GetTargetPosition() const {
    const ICharacter* lead = Lead();
    if (!lead)
        return Body().Position2D();
    const Vec2 origin = lead->Transform().Position2D();
    // With the lead at (0, 0) heading (1, 0), an offset of 1, her direction (0, 1) and a distance
    // of 2, the spot is (1, 2).
    const Vec2 spot = origin + lead->TargetDirection() * Brain().PredictionInputOffset +
                      Body().TargetDirection() * _decidedDistanceRange;
    return InSightOf(origin, spot, Body().ObstaclesLayerMask());
}

int CompanionState_FollowOpposer::ReasoningAboutEnemyAvoidance() {
    const int count = CompanionState_Follow::ReasoningAboutEnemyAvoidance();
    // A count of 0 may mean that no new direction was calculated; turning then would rotate the
    // same one again and again.
    if (count > 0)
        Body().SetTargetDirection(Rotated(Body().TargetDirection(), _tuning.magneticAngularOffset));
    return count;
}

void CompanionState_FollowPlayer::Enter() {
    _decidedDistanceRange = Draw(_tuning.radiusDecisionRange);
    _offset = CalculateTargetOffset();
    _offsetTime = Now();
    Body().RequestMeetPlayerIfNeeded();
}

void CompanionState_FollowPlayer::Reason() {
    if (Now() - _offsetTime > _tuning.timeBetweenEnemyOffsetCalculation) {
        _offset = CalculateTargetOffset();
        _offsetTime = Now();
    }
    Body().TargetPosition = GetTargetPosition();
    if (IsWithin(_tuning.exitRadius, Body().TargetPosition))
        SetTrigger(CompanionStates::Idle);
}

// Behind the player as seen from what her weapon aims at, or anywhere around him.
Vec2 CompanionState_FollowPlayer::CalculateTargetOffset() const {
    const float distance = 0.9f * _decidedDistanceRange;
    const IAicoWeapon* weapon = Body().Weapon();
    if (!weapon || !Lead() || weapon->Targets().Count() <= 2)
        return Random::Generator().OnUnitCircle() * distance;

    Vec2 away{};
    // Farther targets weigh more: with the lead at (0, 0) and targets at (3, 0), (4, 0) and (0, 1)
    // the sum is (-7, -1).
    for (const SceneObject* target : weapon->Targets())
        away += Lead()->Transform().Position2D() - target->Position2D();
    return Normalized(away) * distance;
}

Vec2 CompanionState_FollowPlayer::GetTargetPosition() const {
    if (!Lead())
        return Body().Position2D();
    const Vec2 ahead = Services::Get<PlayerService>().JoystickInput.Value() * _tuning.predictionInputOffset;
    return ClearOfObstacles(Lead()->Transform().Position2D() + _offset + ahead);
}

} // namespace Game
